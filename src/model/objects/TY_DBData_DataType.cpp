/*
 * Loads the measurements of one data type into a table in memory, with one record per sample. The
 * register MESREG supplies the records, then the MES_ value tables fill their parameter fields,
 * matched by sample ID through FSMPIDIndex. LoadDataType drives this and then applies selectors,
 * offsets, units and sorting in a fixed order. The index stores record positions, so whatever
 * deletes or moves records has to be followed by RebuildSMPIDIndex. The collection class finds or
 * creates one entry per data type descriptor, and StateLoaded tells a completed load from an empty
 * or failed one.
 */
#include "model/objects/TY_DBData_DataType.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QSet>
#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DBData_DataType)
QUARVO_CLASS_IMPL(TYClass_DBData_DataTypes)
QUARVO_ITEMS_IMPL(TYClass_DBData_DataTypes)

namespace {

// Limits how many IDs go into one statement: 250 IDs are read as 100, 100 and 50. Cancelling is
// tested after each chunk, so the size also decides how soon a load can stop.
constexpr int kLoadChunk = 100;

// The register columns that fill the leading fields of a record.
struct TRegisterColumn {
    const char* Column;
    int Field;
};
// LoadMESREG looks these columns up by name. One that the register lacks gets a negative index,
// and its field is then left unset.
constexpr TRegisterColumn kRegisterColumns[] = {
    {"INVID", mrf_INVID},       {"INV_TYPE", mrf_INVTYPE},      {"SMPID", mrf_SMPID},
    {"SMPNAME", mrf_SMPNAME},   {"SMPDATE", mrf_SMPDATE},       {"SMPTIME", mrf_SMPTIME},
    {"PARSMPID", mrf_PARSMPID}, {"QUARVOGUID", mrf_QUARVOGUID},
};

// The condition of one chunk of IDs, with the register's data type.
QString LoadIDCondition(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                        const QStringList& AChunk, bool ABySMPID, bool AWildcard, bool AWithDataType,
                        QVariantMap& AParams)
{
    // Four forms are possible: a wildcard pattern, a list of sample IDs, INVIDs together with the
    // data type, and plain INVIDs. LoadMESREG asks for the data type; LoadValues does not, because
    // it already reads from the type's own tables. IDs reach the statement as bound parameters in
    // AParams, not as SQL text.
    QStringList parts;
    if (AWithDataType) {
        parts << QStringLiteral("(DAT_TYPE = :REGDT)");
        AParams.insert(QStringLiteral("REGDT"), ADataType.Descriptor());
    }
    // Just the first entry of the chunk is used. That is enough because LoadMESREG refuses a
    // wildcard in a list of several IDs. The escape character '!' given to LIKE has to stay the
    // same as the one given to LikePrefixRanges below, or the two would read the pattern
    // differently.
    if (AWildcard) {
        // The caller's pattern, with the database's wildcards meant as such.
        parts << QStringLiteral("(INVID LIKE :REGLIKE ESCAPE '!')");
        AParams.insert(QStringLiteral("REGLIKE"), AChunk.value(0));
        // The LIKE alone reads the whole register on every load of one
        // object's points; the ranges of its literal beginning use the index.
        const QList<std::pair<QString, QString>> ranges =
            ADatabase.YDODatabase()->Dialect().LikePrefixRanges(AChunk.value(0), QLatin1Char('!'));
        QStringList within;
        // Two ranges give "((INVID >= :REGLOW0 AND INVID < :REGHIGH0) OR (INVID >= :REGLOW1 AND
        // INVID < :REGHIGH1))". The ranges are joined to the LIKE with AND, so they narrow the
        // search while the LIKE still decides. With no ranges the LIKE stands alone.
        for (qsizetype r = 0; r < ranges.size(); ++r) {
            const QString low = QStringLiteral("REGLOW%1").arg(r), high = QStringLiteral("REGHIGH%1").arg(r);
            within << QStringLiteral("(INVID >= :%1 AND INVID < :%2)").arg(low, high);
            AParams.insert(low, ranges[r].first);
            AParams.insert(high, ranges[r].second);
        }
        if (!within.isEmpty())
            parts << QLatin1Char('(') + within.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    } else if (ABySMPID) {
        QStringList names;
        // Text that is not a number is left out. Parameters are numbered by position in the chunk,
        // so gaps do no harm: "12", "x", "15" bind :REGSMP0 and :REGSMP2.
        for (qsizetype i = 0; i < AChunk.size(); ++i) {
            bool ok = false;
            const qint64 id = AChunk[i].trimmed().toLongLong(&ok);
            if (!ok) continue;
            const QString name = QStringLiteral("REGSMP%1").arg(i);
            AParams.insert(name, id);
            names << QLatin1Char(':') + name;
        }
        // An empty list has to select nothing. "IN ()" is not valid in standard SQL and dropping
        // the condition would select every row, hence a condition that is false for each row.
        parts << (names.isEmpty() ? QStringLiteral("(1 = 0)")
                                  : QStringLiteral("(SMPID IN (") + names.join(QStringLiteral(", ")) +
                                        QStringLiteral("))"));
    } else if (AWithDataType) {
        QString condition;
        QVariantMap params;
        ADatabase.MEASUREMENTS_GetIDConditionMESREG(AChunk, ADataType.Descriptor(), condition, params, 0);
        AParams.insert(params);
        return condition;
    } else {
        QStringList names;
        for (qsizetype i = 0; i < AChunk.size(); ++i) {
            const QString name = QStringLiteral("REGINV%1").arg(i);
            AParams.insert(name, AChunk[i]);
            names << QLatin1Char(':') + name;
        }
        parts << (names.isEmpty() ? QStringLiteral("(1 = 0)")
                                  : QStringLiteral("(INVID IN (") + names.join(QStringLiteral(", ")) +
                                        QStringLiteral("))"));
    }
    return parts.join(QStringLiteral(" AND "));
}

QuarvoPtr<TYClass_Table> TypedTable(const TYClass_FieldDefs& AFields)
{
    // Builds an empty table with the same columns, to be filled by ReadTableContent. The length is
    // passed as one byte, so it is capped first: 300 becomes 255 instead of wrapping to 44.
    // Callers find their columns by name afterwards.
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (int i = 0; i < AFields.Count(); ++i)
        if (const TYClass_FieldDef* f = AFields.Field(i))
            table->FieldDefs()->AddField(f->Field_Name(), f->Field_Type(),
                                         quint8(std::min<int>(255, f->Field_Len())), quint8(f->Field_Dec()));
    return table;
}

// The parameter ID of a value row's key: characters 4 to 8.
qint32 LoadParamIDOfKey(const QString& AKey)
{
    // For a key such as "ABC00042" the part "00042" gives 42. A key that is too short or has other
    // characters there gives 0, which LoadValues rejects as smaller than 1.
    bool ok = false;
    const qint32 id = AKey.mid(3, 5).toInt(&ok);
    return ok ? id : 0;
}

// The value extensions of a value row (columns found by name).
void LoadReadExtensions(const TYClass_Table& ARows, int ARow, TYClass_Record& ARecord, int AField)
{
    const TYClass_Record* row = ARows.GetRecord(ARow);
    bool any = false;
    for (const TMesValueExtensionType& type : MesValueExtensionTypes) {
        const int column = ARows.FindFieldIndex(QString::fromLatin1(type.MVExt_Type));
        if (column < 0) continue;
        const QString value = row->GetValue(column);
        if (value.isEmpty()) continue;
        // For an integer extension a stored 0 counts as not set, just like an empty text, so it
        // creates no extension object on the field.
        if (type.MVExt_Read == mvert_integer && value.trimmed() == QLatin1String("0")) continue;
        if (TMEMClass_MesValueExtension* ext = ARecord.GetValueExtWrite(AField)) {
            ext->SetExtensionValue(type.MVExt_Value, value);
            any = true;
        }
    }
    // A row without any extension clears those of the field, so nothing set there earlier remains.
    if (!any) ARecord.ValueExtClear(AField);
}

}  // namespace

// ---- TYClass_DBData_DataType ------------------------------------------------------------

void TYClass_DBData_DataType::InitRuntime()
{
    // Both tables exist from here until DoneRuntime. Most methods use FLoadedDataTypeTable without
    // a null test and rely on that.
    inherited::InitRuntime();
    FLoadedDataTypeTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FCalculatedComplexTable = TY_Quarvo::CreateRoot<TYClass_Table>();
}

// Releases the members of this class before the base class is taken down. After this both tables
// are null, so loading or searching is no longer possible.
void TYClass_DBData_DataType::DoneRuntime()
{
    FDataTypeInfoLoader.reset();
    FLoadedDataTypeTable.reset();
    FCalculatedComplexTable.reset();
    FSMPIDIndex.clear();
    inherited::DoneRuntime();
}

// Copies both tables, so source and copy can change their records independently. The index is
// rebuilt from the copied table instead of being copied with it. The info loader is not taken
// over. A source of another class gets the base class assignment and nothing more.
void TYClass_DBData_DataType::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = QuarvoCast<const TYClass_DBData_DataType>(Source);
    if (!source) return;
    FLoadedDataTypeTable = QuarvoPtr<TYClass_Table>(
        static_cast<TYClass_Table*>(source->FLoadedDataTypeTable->CreateRootClassCopy().release()));
    FCalculatedComplexTable = QuarvoPtr<TYClass_Table>(
        static_cast<TYClass_Table*>(source->FCalculatedComplexTable->CreateRootClassCopy().release()));
    SearchConditions = source->SearchConditions;
    LoadedIDs = source->LoadedIDs;
    StateLoaded = source->StateLoaded;
    FDataTypeDesc = source->FDataTypeDesc;
    RebuildSMPIDIndex();
}

// With AWithFields false just the descriptor is noted, which is enough for the collection to find
// the entry. The columns are then set up later, when a load finds the table without field
// definitions.
void TYClass_DBData_DataType::InitializeDataType(const TYClass_MeasurementDataType& ADataType,
                                                 bool AWithFields)
{
    FDataTypeDesc = ADataType.Descriptor();
    if (!AWithFields) return;
    TYClass_Table& table = *FLoadedDataTypeTable;
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table.FieldDefs(), dtfltp_CompleteTable);
    TYClass_TableDescription* description = table.Description();
    description->SetTab_Desc(ADataType.Descriptor());
    description->SetStoredDisplayName(ADataType.DisplayNameCLDefault());
    description->SetTab_Type(17);
}

// Maps each sample ID to the position of its record. Of several records with the same ID the first
// wins: IDs 7, 9, 7 give 7 at 0 and 9 at 1. Records whose ID is not a number are left out, so
// LoadValues cannot reach them. The positions go stale as soon as a record before them is deleted
// or the table is sorted.
void TYClass_DBData_DataType::RebuildSMPIDIndex()
{
    FSMPIDIndex.clear();
    if (!FLoadedDataTypeTable) return;
    for (int i = 0; i < FLoadedDataTypeTable->GetRecordCount(); ++i) {
        bool ok = false;
        const qint64 id = FLoadedDataTypeTable->GetRecord(i)->GetValue(mrf_SMPID).toLongLong(&ok);
        if (ok && !FSMPIDIndex.contains(id)) FSMPIDIndex.insert(id, i);
    }
}

// Scans the table instead of using FSMPIDIndex, so the result does not depend on when the index
// was last built. The cost grows with the number of records.
TYClass_Record* TYClass_DBData_DataType::FindRecordBySMPID(qint64 ASMPID) const
{
    for (int i = 0; i < FLoadedDataTypeTable->GetRecordCount(); ++i) {
        TYClass_Record* r = FLoadedDataTypeTable->GetRecord(i);
        bool ok = false;
        // The test of ok matters for ID 0: a failed conversion also returns 0, and an empty ID
        // field would otherwise match.
        if (r->GetValue(mrf_SMPID).toLongLong(&ok) == ASMPID && ok) return r;
    }
    return nullptr;
}

bool TYClass_DBData_DataType::LoadDataType(TYClass_Database& ADatabase,
                                           const TYClass_MeasurementDataType& ADataType,
                                           const QString& AUnitSystem, const TMesLoadSelectors* ASelectors,
                                           TYClass_MesdataDataTypeInfo* ARangeSettings,
                                           TMESLoadOptions AOptions, const QString& AID)
{
    return LoadDataType(ADatabase, ADataType, AUnitSystem, ASelectors, ARangeSettings, AOptions,
                        QStringList{AID});
}

// Returns true when the load ran to its end, even if it found no records, and false when it was
// cancelled. Exceptions are passed on after the data has been unloaded. In each case the earlier
// contents are gone.
bool TYClass_DBData_DataType::LoadDataType(TYClass_Database& ADatabase,
                                           const TYClass_MeasurementDataType& ADataType,
                                           const QString& AUnitSystem, const TMesLoadSelectors* ASelectors,
                                           TYClass_MesdataDataTypeInfo* ARangeSettings,
                                           TMESLoadOptions AOptions, const QStringList& AIDs)
{
    TYClass_MesdataDataTypeInfo* info =
        FDataTypeInfoLoader ? FDataTypeInfoLoader->GetDataTypeInfo() : nullptr;
    // When InitDataTypeInfoLoader has been called, its info replaces the range settings of the
    // caller, even if the caller passed some. It also collects the times and memory figures of
    // this load.
    if (info) {
        ARangeSettings = info;
        info->StartLoadTime = QDateTime::currentDateTime();
        info->StartFreeMem = QuarvoAvailableMemory();
        info->StartUsedMem = QuarvoUsedMemory();
    }
    // The old contents are dropped and StateLoaded is reset before anything can fail, so
    // FindLoadedMesdataDataType does not offer this entry while a load is unfinished.
    FLoadedDataTypeTable->ClearRecords();
    FSMPIDIndex.clear();
    StateLoaded = false;
    bool loaded = false;
    try {
        loaded = LoadRegistryAndValues(ADatabase, ADataType, ARangeSettings, AOptions, AIDs);
    } catch (...) {
        // The info loader is dropped as well, unless mlopt_IntervalChanged is set. With that
        // option it survives the failed load, together with its range and IDs, for the next
        // attempt.
        UnLoadMesdataDataType(!HasMESLoadOption(AOptions, mlopt_IntervalChanged));
        throw;
    }
    if (!loaded) {
        UnLoadMesdataDataType(!HasMESLoadOption(AOptions, mlopt_IntervalChanged));
        return false;
    }
    TYClass_Table& table = *FLoadedDataTypeTable;
    // An empty ID list makes LoadRegistryAndValues return before it sets up columns. The steps
    // below look up fields, so the columns are made here if they are still absent.
    if (table.FieldDefs()->Count() == 0) InitializeDataType(ADataType, true);
    // A selector without a descriptor applies to each data type, one with a descriptor just to the
    // type it names, regardless of case. The wildcard characters come from the database link; if
    // it gives none, the usual SQL pair % and _ is used.
    if (ASelectors) {
        TYDOBASDatabase* link = ADatabase.YDODatabase();
        const QString multiText = link ? link->GetMultiJoker() : QString();
        const QString singleText = link ? link->GetSingleJoker() : QString();
        const QChar multi = multiText.isEmpty() ? QLatin1Char('%') : multiText.at(0);
        const QChar single = singleText.isEmpty() ? QLatin1Char('_') : singleText.at(0);
        for (const TMesLoadSelector& selector : *ASelectors)
            if (selector.ObjectDescriptor.isEmpty() ||
                selector.ObjectDescriptor.compare(ADataType.Descriptor(), Qt::CaseInsensitive) == 0)
                table.MakeSelection(selector.Expression, multi, single);
    }
    // The order of these steps matters. Selectors and offsets work on the values as loaded, and
    // ApplyOffsets uses a fixed divisor that would no longer fit after a unit conversion. Sorting
    // by depth comes last because ApplyOffsets is what computes the depth field.
    if (ADataType.MESPARAM_DATTYPE_HasOffsetField()) ApplyOffsets(ADatabase, ADataType);
    if (!AUnitSystem.isEmpty()) table.UNITSYSTEM_ConvertValues(AUnitSystem, 0);
    if (HasMESLoadOption(AOptions, mlopt_InterpreteNumeric)) table.MakeMesLoadInterpretation();
    if (HasMESLoadOption(AOptions, mlopt_SortByDepth) && ADataType.MESPARAM_DATTYPE_HasOffsetField()) {
        const int depth = ADataType.MESPARAM_DATTYPE_FindDEPTHFieldIndex();
        if (depth >= 0) table.SortByField(depth, -1, false, false);
    }
    // Selecting and sorting may have removed or moved records since LoadMESREG built the index, so
    // the positions are taken anew.
    RebuildSMPIDIndex();
    if (info) {
        info->EndLoadTime = QDateTime::currentDateTime();
        info->EndUsedMem = QuarvoUsedMemory();
        info->CalculateRecordStatistic(table.GetRecordCount());
    }
    // Kept sorted and without repeats, so the order of the request is lost: "B", "A", "B" is
    // stored as "A", "B". A wildcard load stores the pattern itself, not the INVIDs it matched.
    LoadedIDs = AIDs;
    LoadedIDs.sort();
    LoadedIDs.removeDuplicates();
    StateLoaded = true;
    return true;
}

bool TYClass_DBData_DataType::LoadRegistryAndValues(TYClass_Database& ADatabase,
                                                    const TYClass_MeasurementDataType& ADataType,
                                                    TYClass_MesdataDataTypeInfo* ARangeSettings,
                                                    TMESLoadOptions AOptions, const QStringList& AIDs)
{
    // No IDs means nothing to load, which counts as success and leaves the table empty.
    if (AIDs.isEmpty()) return true;
    MEASUREMENTS_CheckDataTypeStructures(ADatabase, const_cast<TYClass_MeasurementDataType*>(&ADataType));
    if (FLoadedDataTypeTable->FieldDefs()->Count() == 0) InitializeDataType(ADataType, true);
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    // Testing the first ID is enough, since LoadMESREG throws when a wildcard appears in a list of
    // more than one.
    const bool wildcard = link.YDO_StringContainsWildCard(AIDs.first());
    // The scope has to be a named object: it covers the register read, the value reads and the
    // sorting, and ends when the method returns.
    const TQuarvoActionScope progress(true, 6573, int(AIDs.size()), ydaOpt_AllowCancel);
    if (!LoadMESREG(ADatabase, ADataType, ARangeSettings, AOptions, AIDs)) return false;
    TYClass_Table& table = *FLoadedDataTypeTable;
    // Without register records there is no sample to which a value could belong, so the value
    // tables are not read.
    if (table.GetRecordCount() == 0) return true;
    const bool bySMPID = HasMESLoadOption(AOptions, mlopt_LoadSMPIds);
    QStringList valueIDs = AIDs;
    // LoadValues matches IDs exactly and knows no patterns. The pattern is therefore replaced by
    // the distinct IDs that the register read has found: records with INVIDs A, A, B give the list
    // A, B.
    if (wildcard) {
        valueIDs.clear();
        QSet<QString> seen;
        const int field = bySMPID ? int(mrf_SMPID) : int(mrf_INVID);
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            const QString id = table.GetRecord(i)->GetValue(field);
            if (!seen.contains(id)) {
                seen.insert(id);
                valueIDs << id;
            }
        }
    }
    if (!LoadValues(ADatabase, ADataType, AOptions, valueIDs, bySMPID)) return false;
    // Sorting has to wait until the values are in, because LoadValues finds its records through
    // positions that sorting changes. The original AIDs are passed, not valueIDs, so that several
    // requested IDs keep the order of the request; a single pattern needs no such grouping.
    SortLoaded(ADataType, AOptions, AIDs);
    return true;
}

bool TYClass_DBData_DataType::LoadMESREG(TYClass_Database& ADatabase,
                                         const TYClass_MeasurementDataType& ADataType,
                                         TYClass_MesdataDataTypeInfo* ARangeSettings,
                                         TMESLoadOptions AOptions, const QString& AID)
{
    return LoadMESREG(ADatabase, ADataType, ARangeSettings, AOptions, QStringList{AID});
}

bool TYClass_DBData_DataType::LoadMESREG(TYClass_Database& ADatabase,
                                         const TYClass_MeasurementDataType& ADataType,
                                         TYClass_MesdataDataTypeInfo* ARangeSettings,
                                         TMESLoadOptions AOptions, const QStringList& AIDs)
{
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    bool wildcard = false;
    // The whole list is tested, because a pattern is read with LIKE and the other IDs by exact
    // match, and one load uses a single form for all its chunks.
    for (const QString& id : AIDs)
        wildcard = wildcard || link.YDO_StringContainsWildCard(id);
    if (wildcard && AIDs.size() > 1)
        throw EQuarvoError::CreateStr(QString::fromLatin1(kMesLoadWildcardError));
    QuarvoPtr<TYClass_TableStructure> structure = ADatabase.DatabaseSystemStructure(QStringLiteral("MESREG"));
    // A database without a usable register holds no measurements for this load. That is reported
    // as success with no records, not as an error.
    if (!structure || !structure->FieldDefs()->HasField(QStringLiteral("SMPID")) ||
        !structure->FieldDefs()->HasField(QStringLiteral("SMPDATE")))
        return true;
    if (FLoadedDataTypeTable->FieldDefs()->Count() == 0) InitializeDataType(ADataType, true);
    QuarvoPtr<TYClass_Table> rows = TypedTable(*structure->FieldDefs());
    // Adds the two newer columns to the read table when the structure does not list them but the
    // database needs them. The first letter picks the definition: PARSMPID becomes numeric with
    // length 10, QUARVOGUID text with length 40.
    for (const char* extension : {"PARSMPID", "QUARVOGUID"})
        if (!rows->FieldDefs()->HasField(QString::fromLatin1(extension)) &&
            MEASUREMENTS_DataBaseNeedMESREGExtension(ADatabase,
                                                     const_cast<TYClass_MeasurementDataType*>(&ADataType)))
            rows->FieldDefs()->AddField(QString::fromLatin1(extension),
                                        QString::fromLatin1(extension[0] == 'P' ? "N" : "C"),
                                        extension[0] == 'P' ? 10 : 40, 0);
    // With time stamps SMPDATE holds date and time together. Its column type is switched before
    // reading, and SMPTIME is left out of the sort order below.
    const bool timeStamp = ADataType.INFO_UseTimeStamp();
    if (timeStamp)
        if (TYClass_FieldDef* date = rows->FieldDefs()->FindFieldDef(QStringLiteral("SMPDATE")))
            date->SetField_Type(QStringLiteral("S"));
    const bool timeRange = ARangeSettings && ARangeSettings->LoadMode == dtlm_timerange;
    // The register is read downwards just when the data type names no sort field. If it names one,
    // SortLoaded sorts by that field later and applies the direction there. Without time stamps
    // the descending order reads "INVID DESC,SMPDATE DESC,SMPTIME DESC".
    const bool descending = ADataType.SortFieldDown() && ADataType.SortField().isEmpty();
    QStringList order{QStringLiteral("INVID"), QStringLiteral("SMPDATE")};
    if (!timeStamp) order << QStringLiteral("SMPTIME");
    if (descending)
        for (QString& key : order)
            key += QStringLiteral(" DESC");
    const QString table = ADatabase.SQL_GetTableName(QStringLiteral("MESREG"));
    const bool bySMPID = HasMESLoadOption(AOptions, mlopt_LoadSMPIds);
    TYClass_Table& target = *FLoadedDataTypeTable;
    int column[std::size(kRegisterColumns)];
    for (size_t c = 0; c < std::size(kRegisterColumns); ++c)
        column[c] = rows->FindFieldIndex(QString::fromLatin1(kRegisterColumns[c].Column));
    IQuarvoActionWindow* window = QuarvoActionWindow();
    for (qsizetype at = 0; at < AIDs.size(); at += kLoadChunk) {
        const QStringList chunk = AIDs.mid(at, kLoadChunk);
        QVariantMap params;
        QString condition = LoadIDCondition(ADatabase, ADataType, chunk, bySMPID, wildcard, true, params);
        // The lower limit is included and the upper one excluded, so two ranges that meet share no
        // record. The parentheses keep an OR inside the ID condition from escaping the date
        // limits. Without time stamps just the date part is bound, as the time of day is held in
        // SMPTIME.
        if (timeRange) {
            condition =
                QLatin1Char('(') + condition + QStringLiteral(") AND (SMPDATE>=:PMIN) AND (SMPDATE<:PMAX)");
            const QDateTime first = QuarvoDateTimeOfValue(ARangeSettings->LoadMinDate());
            const QDateTime last = QuarvoDateTimeOfValue(ARangeSettings->LoadMaxDate());
            params.insert(QStringLiteral("PMIN"), timeStamp ? QVariant(first) : QVariant(first.date()));
            params.insert(QStringLiteral("PMAX"), timeStamp ? QVariant(last) : QVariant(last.date()));
        }
        const QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + condition +
                            QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
        link.ReadTableContent(sql, params, *rows, 0);
        for (int r = 0; r < rows->GetRecordCount(); ++r) {
            const TYClass_Record* row = rows->GetRecord(r);
            TYClass_Record* record = target.AppendRecord();
            // New records are appended in the order of the rows. Missing register columns are
            // skipped; parameter fields stay empty until LoadValues.
            for (size_t c = 0; c < std::size(kRegisterColumns); ++c)
                if (column[c] >= 0) record->SetValue(kRegisterColumns[c].Field, row->GetValue(column[c]));
            record->SetRecordState(trst_read);
        }
        // The last chunk is usually not full: with 250 IDs the progress goes 100, 200, 250 and not
        // 300.
        const qsizetype done = std::min<qsizetype>(AIDs.size(), at + kLoadChunk);
        if (window) {
            window->SetActionTxtInc(GetResString(2385) + QLatin1Char(' ') +
                                    GetResStringFmt(1707, {qint32(done), qint32(AIDs.size())}));
            window->SetPosition(int(done));
        }
        // Half a register must not pass for a result, so the records are cleared; the false return
        // makes LoadDataType unload the rest.
        if (QuarvoActionCancelled()) {
            target.ClearRecords();
            return false;
        }
    }
    // LoadValues assigns its rows through this index, so it has to be complete before the value
    // tables are read.
    RebuildSMPIDIndex();
    return true;
}

bool TYClass_DBData_DataType::LoadValues(TYClass_Database& ADatabase,
                                         const TYClass_MeasurementDataType& ADataType,
                                         TMESLoadOptions AOptions, const QStringList& AIDs, bool ABySMPID)
{
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    TYClass_Table& target = *FLoadedDataTypeTable;
    const bool extensions = HasMESLoadOption(AOptions, mlopt_LoadExtMesVal);
    // Leads from the parameter number in a row's key to the field of the record.
    QHash<quint32, int> paramFields;
    ADataType.FIELDDEFS_GetParamIDMap(paramFields);
    struct TValueTable {
        QString Name;
        TDataTypeTableType Type;
        const char* ValueColumn;  // null: a sample table
        bool ExtensionsOnly;
    };
    QList<TValueTable> tables;
    // There are two storage layouts. With Option_SDM one row per sample holds a column for each
    // parameter, and a second table is read just for extensions. Otherwise each value is a row of
    // its own, in one of three tables for numbers, texts and dates.
    if (ADataType.Option_SDM()) {
        tables << TValueTable{ADataType.INFO_TableTab01(), dttt_tab01, nullptr, false};
        if (extensions) tables << TValueTable{ADataType.INFO_TableTab02(), dttt_val, nullptr, true};
    } else {
        // The order of the tables decides conflicts: a field that is already filled is not
        // overwritten below. If a parameter has both a MESVALUE and a MESTEXT row for the same
        // sample, the MESVALUE one stays.
        tables << TValueTable{ADataType.INFO_TableTabVal(), dttt_val, "MESVALUE", false}
               << TValueTable{ADataType.INFO_TableTabTxt(), dttt_txt, "MESTEXT", false}
               << TValueTable{ADataType.INFO_TableTabDat(), dttt_dat, "MESDATE", false};
    }
    for (const TValueTable& valueTable : tables) {
        const QString name = link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + valueTable.Name);
        // A value table that does not exist contributes nothing and does not stop the load.
        if (!link.TableInDBExists(name)) continue;
        QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        ADataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(valueTable.Type, fields.get());
        QuarvoPtr<TYClass_Table> rows = TypedTable(*fields);
        // Extension rows are assigned by the parameter key, so this column has to be read even if
        // the field definitions of the type do not list it.
        if (valueTable.ExtensionsOnly && !rows->FieldDefs()->HasField(QStringLiteral("PARAM_DESC")))
            rows->FieldDefs()->AddField(QStringLiteral("PARAM_DESC"), QStringLiteral("C"), 8, 0);
        const int smpidColumn = rows->FindFieldIndex(QStringLiteral("SMPID"));
        const int keyColumn = rows->FindFieldIndex(QStringLiteral("PARAM_DESC"));
        const int valueColumn =
            valueTable.ValueColumn ? rows->FindFieldIndex(QString::fromLatin1(valueTable.ValueColumn)) : -1;
        // Sample-table columns by name onto the record's parameter fields.
        QList<QPair<int, int>> sampleColumns;
        if (!valueTable.ValueColumn && !valueTable.ExtensionsOnly)
            for (int c = 0; c < rows->FieldDefs()->Count(); ++c) {
                const int field = target.FindFieldIndex(rows->FieldDefs()->GetFieldName(c));
                // Fields before the parameter start come from the register. Leaving them out keeps
                // a sample table from overwriting the ID, name or date that LoadMESREG has set.
                if (field >= MESPARAM_DATATYPE_ParameterStart) sampleColumns << qMakePair(c, field);
            }
        for (qsizetype at = 0; at < AIDs.size(); at += kLoadChunk) {
            QVariantMap params;
            // The wildcard flag is false because the caller has already replaced a pattern by real
            // IDs. No data type is given, as the tables read here belong to this one type.
            const QString condition = LoadIDCondition(ADatabase, ADataType, AIDs.mid(at, kLoadChunk),
                                                      ABySMPID, false, false, params);
            const QString sql =
                QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE ") + condition;
            link.ReadTableContent(sql, params, *rows, 0);
            for (int r = 0; r < rows->GetRecordCount(); ++r) {
                const TYClass_Record* row = rows->GetRecord(r);
                bool ok = false;
                const qint64 smpid = row->GetValue(smpidColumn).toLongLong(&ok);
                // Rows of samples that the register read did not deliver are passed over, for
                // example those outside the time range. The value tables are queried by ID alone,
                // so such rows do occur.
                const auto found = FSMPIDIndex.constFind(smpid);
                if (!ok || found == FSMPIDIndex.constEnd()) continue;
                TYClass_Record* record = target.GetRecord(found.value());
                if (!valueTable.ValueColumn && !valueTable.ExtensionsOnly) {
                    for (const auto& [c, field] : sampleColumns) {
                        const QString value = row->GetValue(c);
                        // Empty columns are not written, so they cannot erase a value that a
                        // previous row has set.
                        if (!value.isEmpty()) record->SetValue(field, value);
                    }
                    continue;
                }
                const qint32 paramID = LoadParamIDOfKey(row->GetValue(keyColumn));
                if (paramID < 1) continue;
                // A parameter number that the data type does not define gives -1, and its row is
                // ignored.
                const int field = paramFields.value(quint32(paramID), -1);
                if (field < 0) continue;
                if (valueTable.ExtensionsOnly) {
                    // An extension describes a value, so a field without one gets none. This works
                    // because the sample table comes before the extension table in the list.
                    if (!record->GetValueEmpty(field)) LoadReadExtensions(*rows, r, *record, field);
                    continue;
                }
                // The first non-empty value wins, both among repeated rows of one table and across
                // the three tables.
                if (!record->GetValueEmpty(field)) continue;
                const QString value = row->GetValue(valueColumn);
                if (value.isEmpty()) continue;
                record->SetValue(field, value);
                if (extensions) LoadReadExtensions(*rows, r, *record, field);
            }
            if (QuarvoActionCancelled()) {
                // Cancelling discards the register records too, as samples with just part of their
                // values would look complete.
                target.ClearRecords();
                return false;
            }
        }
    }
    // LoadMESREG set this state before the values were written. It is set again for all records,
    // so that filling them does not count as a change.
    for (int i = 0; i < target.GetRecordCount(); ++i)
        target.GetRecord(i)->SetRecordState(trst_read);
    return true;
}

void TYClass_DBData_DataType::SortLoaded(const TYClass_MeasurementDataType& ADataType,
                                         TMESLoadOptions AOptions, const QStringList& AIDs)
{
    TYClass_Table& table = *FLoadedDataTypeTable;
    // With an offset field the records are sorted by INVID and then by offset. Otherwise the sort
    // field of the data type counts, if it names an existing column.
    const int offset = ADataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    if (ADataType.MESPARAM_DATTYPE_HasOffsetField() && offset >= 0)
        table.SortByField(mrf_INVID, offset, false, false);
    else {
        const QString sort = ADataType.SortField();
        // The column name stands in square brackets: "[ SMPNAME ]" gives SMPNAME. Without
        // brackets, or with an unknown name, the order of the register read stays.
        const qsizetype open = sort.indexOf(QLatin1Char('['));
        const qsizetype close = sort.indexOf(QLatin1Char(']'), open + 1);
        if (open >= 0 && close > open) {
            const int field = table.FindFieldIndex(sort.mid(open + 1, close - open - 1).trimmed());
            if (field >= 0) table.SortByField(field, -1, ADataType.SortFieldDown(), false);
        }
    }
    // Groups the records by the order in which the IDs were requested and keeps the sorting from
    // above inside each group. For the request B, A and the records A1, B1, A2 the sequence
    // becomes 1, 0, 2.
    if (AIDs.size() > 1) {
        const int keyField = HasMESLoadOption(AOptions, mlopt_LoadSMPIds) ? int(mrf_SMPID) : int(mrf_INVID);
        QuarvoPtr<TYClass_Table> order = TY_Quarvo::CreateRoot<TYClass_Table>();
        QHash<QString, QList<int>> byID;
        for (int i = 0; i < table.GetRecordCount(); ++i)
            byID[table.GetRecord(i)->GetValue(keyField)].append(i);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        QList<int> sequence;
        sequence.reserve(table.GetRecordCount());
        QSet<QString> done;
        for (qsizetype i = 0; i < AIDs.size(); ++i) {
            // Sample IDs are brought to the plain form of the number, so that " 042" finds records
            // stored as "42". INVIDs have to match exactly.
            const QString id =
                keyField == mrf_SMPID ? QString::number(AIDs[i].trimmed().toLongLong()) : AIDs[i];
            // An ID requested twice would otherwise list its records twice.
            if (!done.contains(id)) {
                done.insert(id);
                sequence << byID.value(id);
            }
            if (window && i % 10 == 0)
                window->SetActionTxt(GetResString(7098) + QLatin1Char('\n') +
                                     GetResStringFmt(3293, {qint32(i + 1), qint32(AIDs.size())}));
        }
        // If some record belongs to none of the requested IDs, the sequence is shorter than the
        // table. The table then keeps its order, because rebuilding it would lose those records.
        if (sequence.size() == table.GetRecordCount()) {
            bool same = true;
            for (int i = 0; i < sequence.size() && same; ++i)
                same = sequence[i] == i;
            if (!same) {
                // The records are added behind the old ones in the new sequence, then the old ones
                // in front are deleted. Records a, b with sequence 1, 0 become a, b, b, a and
                // finally b, a. Deleting from the back keeps the remaining positions valid.
                for (int i : sequence)
                    order->AddRecord(table.GetRecord(i));
                const int count = table.GetRecordCount();
                for (int i = 0; i < order->GetRecordCount(); ++i)
                    table.AddRecord(order->GetRecord(i));
                for (int i = count - 1; i >= 0; --i)
                    table.DeleteRecord(i);
            }
        }
    }
}

void TYClass_DBData_DataType::ApplyOffsets(TYClass_Database& ADatabase,
                                           const TYClass_MeasurementDataType& ADataType)
{
    TYClass_Table& table = *FLoadedDataTypeTable;
    const int offset = ADataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    const int depth = ADataType.MESPARAM_DATTYPE_FindDEPTHFieldIndex();
    // Without both an offset and a depth field there is nothing to compute, and the cache of
    // objects is not even created.
    if (offset < 0 || depth < 0 || table.GetRecordCount() == 0) return;
    // The table pointers collected below point into objects obtained from this cache, so the cache
    // has to live as long as they are used.
    QuarvoPtr<TYClass_QuarvoObjectsCache> cache = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectsCache>();
    TLTO_TabSet samples;
    // Asks for the same table type number that the search below looks for; the two have to be
    // changed together.
    samples.set(9);
    // Each measuring point's object once, with its sample table.
    QHash<QString, const TYClass_Table*> sampleTables;
    for (int i = 0; i < table.GetRecordCount(); ++i) {
        TYClass_Record* record = table.GetRecord(i);
        const QString invid = record->GetValue(mrf_INVID);
        // Too short for an INVID with a location key, so such a record keeps the depth it has.
        if (invid.size() < 10) continue;
        const QString objectID = TQuarvoInvid::LocationKeyOf(invid);
        if (!sampleTables.contains(objectID)) {
            const TYClass_Table* found = nullptr;
            try {
                if (TYClass_QuarvoObject* object =
                        cache->FormelQuarvoObjectNeeded(&ADatabase, objectID, samples)) {
                    found = object->TABLES_FindTableByType(9);
                    // If the lookup by type finds nothing, the tables of the object are searched
                    // one by one for the same type number.
                    for (int t = 0; !found && t < object->DataTables()->Count(); ++t)
                        if (const auto* candidate =
                                QuarvoCast<TYClass_Table>(object->DataTables()->AtQuarvo(t));
                            candidate && candidate->TableType() == 9)
                            found = candidate;
                }
            } catch (const EQuarvoError&) {
                // An object that cannot be loaded gives its records no depth.
            }
            // A null result is stored too. An object that is missing or fails to load is therefore
            // tried once, not again for each of its records.
            sampleTables.insert(objectID, found);
        }
        const TYClass_Table* sampleTable = sampleTables.value(objectID);
        const TYClass_Record* sample = sampleTable ? sampleTable->FindRecordByINVID(invid) : nullptr;
        if (!sample) continue;
        const double top = sample->GetValueReal(QStringLiteral("INVZBEG"));
        const double value = record->GetValueReal(offset);
        // If the top or the offset is not a number, the sum would be none either; the record keeps
        // its depth field as loaded.
        if (std::isnan(top) || std::isnan(value)) continue;
        // A top of 12.5 and an offset of 30 give a depth of 12.8.
        record->SetValueReal(depth, top + value / 100.0);
    }
}

// Asks the register directly, so children are found whether or not they are loaded here. The
// parent ID alone is not enough: children of another data type are filtered out.
void TYClass_DBData_DataType::GetChildSMPIDs(TYClass_Database& ADatabase, const QString& ADataTypeDesc,
                                             qint64 AParentSMPID, QStringList& AList)
{
    // Both values bound: a descriptor never becomes SQL text.
    ADatabase.YDODatabase()->ReadFieldValues(
        QStringLiteral("SELECT SMPID FROM ") + ADatabase.SQL_GetTableName(QStringLiteral("MESREG")) +
            QStringLiteral(" WHERE (PARSMPID = :PARSMPID) AND (DAT_TYPE = :DAT_TYPE)"),
        QVariantMap{{QStringLiteral("PARSMPID"), AParentSMPID}, {QStringLiteral("DAT_TYPE"), ADataTypeDesc}},
        AList);
}

// Replaces the records of the given samples by what the database holds now. A sample that no
// longer exists there disappears from the table. Reloaded records are appended at the end, so the
// earlier sort order does not cover them.
void TYClass_DBData_DataType::RefreshSMPIds(TYClass_Database& ADatabase,
                                            const TYClass_MeasurementDataType& ADataType,
                                            const QStringList& ASMPIDs)
{
    TYClass_Table& table = *FLoadedDataTypeTable;
    QSet<qint64> ids;
    // IDs are compared as numbers, so blanks or leading zeros in the text make no difference.
    for (const QString& s : ASMPIDs)
        ids.insert(s.trimmed().toLongLong());
    // Runs from the back, because deleting a record moves the ones behind it forward.
    for (int i = table.GetRecordCount() - 1; i >= 0; --i)
        if (ids.contains(table.GetRecord(i)->GetValue(mrf_SMPID).toLongLong())) table.DeleteRecord(i);
    // The reload needs an object of its own: LoadDataType clears its table first and would discard
    // the records that are to stay.
    QuarvoPtr<TYClass_DBData_DataType> fresh = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    fresh->InitializeDataType(ADataType, true);
    if (fresh->LoadDataType(ADatabase, ADataType, QString(), nullptr, nullptr,
                            MESLoadOption(mlopt_LoadSMPIds), ASMPIDs))
        for (int i = 0; i < fresh->LoadedDataTypeTable()->GetRecordCount(); ++i)
            table.AddRecord(fresh->LoadedDataTypeTable()->GetRecord(i));
    RebuildSMPIDIndex();
}

// Drops the data but keeps the descriptor, so the collection still finds this entry and can load
// it again. LoadedIDs keeps its old contents, so StateLoaded has to be asked before it is relied
// on.
void TYClass_DBData_DataType::UnLoadMesdataDataType(bool ARemoveInfoLoader)
{
    FLoadedDataTypeTable->ClearRecords();
    FCalculatedComplexTable->ClearRecords();
    FSMPIDIndex.clear();
    if (ARemoveInfoLoader) FDataTypeInfoLoader.reset();
    StateLoaded = false;
}

void TYClass_DBData_DataType::GetLoadedInvidList(QStringList& AList) const
{
    // Replaces the contents of the list. Each INVID appears once, at the place of its first
    // record: B, A, B gives B, A.
    AList.clear();
    QSet<QString> seen;
    for (int i = 0; i < FLoadedDataTypeTable->GetRecordCount(); ++i) {
        const QString invid = FLoadedDataTypeTable->GetRecord(i)->GetValue(mrf_INVID);
        if (!seen.contains(invid)) {
            seen.insert(invid);
            AList << invid;
        }
    }
}

// Fills the object from the XML text in one field of the first record; further records are not
// looked at. With no record or an empty field the object stays as it was.
void TYClass_DBData_DataType::QuarvoClassNeeded(TY_Quarvo& AObject, int AFieldIndex) const
{
    if (FLoadedDataTypeTable->GetRecordCount() == 0) return;
    const QString xml = FLoadedDataTypeTable->GetRecord(0)->GetValue(AFieldIndex);
    if (!xml.isEmpty()) AObject.LoadFromClassXMLString(xml);
}

void TYClass_DBData_DataType::InitDataTypeInfoLoader(TYClass_Database& ADatabase,
                                                     const TYClass_MeasurementDataType& ADataType,
                                                     const QStringList& AIDs)
{
    // An existing loader is kept even if other IDs are passed now. To set up a new one, call
    // UnLoadMesdataDataType(true) first.
    if (FDataTypeInfoLoader) return;
    FDataTypeInfoLoader = std::make_unique<TYClass_MesdataDataTypeInfoLoader>();
    // The loader keeps plain pointers to the data type and the database, so both have to outlive
    // it.
    FDataTypeInfoLoader->FDataType = const_cast<TYClass_MeasurementDataType*>(&ADataType);
    FDataTypeInfoLoader->FDatabase = &ADatabase;
    TYClass_MesdataDataTypeInfo& info = *FDataTypeInfoLoader->GetDataTypeInfo();
    info.UseTimeStamp = ADataType.INFO_UseTimeStamp();
    info.IDs = AIDs;
    if (const TYClass_MeasurementDataTypeLoadOptions* options = ADataType.LoadOptions()) {
        // A count of zero or less means that no limit was configured; the default of the info then
        // stays.
        if (options->InitiallyRecordCount() > 0) info.RecordLoadMax = options->InitiallyRecordCount();
        info.BuildMesFrequency = options->BuildMesFrequency();
    }
}

// Keeps the records from ARangeStart up to, but not including, ARangeEnd, the same limits that
// LoadMESREG uses. For a range from 10 to 20 a moment of 10 stays and one of 20 goes. Nothing is
// read from the database.
void TYClass_DBData_DataType::ReduceToRange(double ARangeStart, double ARangeEnd, bool AUseTimeStamp)
{
    TYClass_Table& table = *FLoadedDataTypeTable;
    for (int i = table.GetRecordCount() - 1; i >= 0; --i) {
        const TYClass_Record* record = table.GetRecord(i);
        double moment = QuarvoMesInfoParseDate(record->GetValue(mrf_SMPDATE));
        // Without time stamps the time of day is in its own field and is added to the date. If
        // that field is empty, the date alone is compared.
        if (!AUseTimeStamp && !std::isnan(moment)) {
            const QString time = record->GetValue(mrf_SMPTIME).trimmed();
            if (!time.isEmpty()) try {
                    moment = AddHMTextToDate(time, moment);
                } catch (const EConvertError&) {
                    // A moment that cannot be formed lies in no range.
                    moment = std::nan("");
                }
        }
        // The test for NaN is needed: comparisons with NaN are false, so without it records with
        // no readable date would be kept.
        if (std::isnan(moment) || moment < ARangeStart || moment >= ARangeEnd) table.DeleteRecord(i);
    }
    RebuildSMPIDIndex();
}

// ---- TYClass_DBData_DataTypes -----------------------------------------------------------

void TYClass_DBData_DataTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Ignores case and returns the first match or null. The entry may be known by its descriptor
// without having data; FindLoadedMesdataDataType adds that test.
TYClass_DBData_DataType* TYClass_DBData_DataTypes::FindMesdataDataType(const QString& ADescriptor) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DBData_DataType* dt = DataType(i);
            dt && dt->FDataTypeDesc.compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return dt;
    return nullptr;
}

bool TYClass_DBData_DataTypes::HasLoadedMesdataDataType(const QString& ADescriptor) const
{
    return FindLoadedMesdataDataType(ADescriptor) != nullptr;
}

// An entry whose load failed, was cancelled or has been unloaded counts as not found.
TYClass_DBData_DataType* TYClass_DBData_DataTypes::FindLoadedMesdataDataType(const QString& ADescriptor) const
{
    TYClass_DBData_DataType* dt = FindMesdataDataType(ADescriptor);
    return dt && dt->StateLoaded ? dt : nullptr;
}

TYClass_DBData_DataType*
TYClass_DBData_DataTypes::NeedMesdataDataType(const TYClass_MeasurementDataType& ADataType, bool AWithFields)
{
    // An existing entry is returned unchanged, so AWithFields has an effect just for a new one.
    // The result may be without data; it still has to be loaded.
    if (TYClass_DBData_DataType* dt = FindMesdataDataType(ADataType.Descriptor())) return dt;
    auto* dt = AddClassToCollection<TYClass_DBData_DataType>();
    dt->InitializeDataType(ADataType, AWithFields);
    return dt;
}

// The entries stay in the collection, and pointers to them remain valid; their records and info
// loaders are released.
void TYClass_DBData_DataTypes::UnloadMesdataDataTypes()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DBData_DataType* dt = DataType(i)) dt->UnLoadMesdataDataType(true);
}

// ---- TComplexDataTypeRecordReferences ---------------------------------------------------

TComplexDataTypeRecords* TComplexDataTypeRecordReferences::Add()
{
    // Each item is allocated separately, so the returned pointer stays valid when the vector
    // grows. The list remains the owner.
    FItems.push_back(std::make_unique<TComplexDataTypeRecords>());
    return FItems.back().get();
}

TComplexDataTypeRecords* TComplexDataTypeRecordReferences::FindDataType(const QString& ADescriptor) const
{
    // Items that have no data type assigned yet are passed over. Case is ignored, as in the
    // collection above.
    for (const auto& item : FItems)
        if (item->DataTypeReference &&
            item->DataTypeReference->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}
