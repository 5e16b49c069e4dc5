// Complex data types: trees of master and detail records, their formulas and
// rules, the copy of an object's measurements and the data-model change.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QMultiHash>
#include <QSet>

namespace {

// The direct sub data types, group by group.
QList<TYClass_MeasurementDataType*> ComplexSubTypes(const TYClass_MeasurementDataType& AType)
{
    // A missing group container gives an empty list, which ends the recursions that walk over the
    // sub types. The pointers refer to the data types inside the description, so the list owns
    // nothing.
    QList<TYClass_MeasurementDataType*> list;
    const TYClass_MeasurementDataTypeGroups* groups = AType.MeasurementDataTypeGroups();
    if (!groups) return list;
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = groups->Group(g))
            for (int i = 0; i < group->MeasurementDataTypes()->Count(); ++i)
                if (TYClass_MeasurementDataType* dt = group->MeasurementDataTypes()->DataType(i)) list << dt;
    return list;
}

// The data type and every data type of its tree, in walk order.
QList<TYClass_MeasurementDataType*> ComplexTree(TYClass_MeasurementDataType& AType)
{
    QList<TYClass_MeasurementDataType*> list;
    // Returning true keeps the walk going, so no data type of the tree is left out. The callers
    // rely on the root being in the list: they either want it included or skip it by comparing
    // pointers.
    AType.ForEachInTree([&](TYClass_MeasurementDataType& dt) {
        list << &dt;
        return true;
    });
    return list;
}

// Reads a key field as a number. Empty or non-numeric text gives 0, and the callers take 0 as "no
// key", so a record without a number is not mistaken for a master or a detail.
qint64 ComplexKey(const TYClass_Record& ARecord, int AField)
{
    bool ok = false;
    const qint64 value = ARecord.GetValue(AField).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// A scratch copy of a record in its table's layout.
TYClass_Record* ComplexCopy(TYClass_Table& AScratch, const TYClass_Record& ARecord)
{
    return AScratch.AddRecord(&ARecord);
}

// The checks that may change tables, for every data type of the tree, so
// that the writes after them need no DDL inside their unit.
void ComplexPrepareWrites(TYClass_Database& ADatabase, TYClass_MeasurementDataType& AType)
{
    // The whole tree is checked up front because a complex record writes to the tables of its sub
    // data types as well as to those of its root.
    for (TYClass_MeasurementDataType* dt : ComplexTree(AType)) {
        MEASUREMENTS_CheckDataTypeStructures(ADatabase, dt);
        if (dt->INFO_NeedMESREGExtension()) MEASUREMENTS_DataBaseNeedMESREGExtension(ADatabase, dt);
    }
}

// Characters of the project ID that LIKE would read as wildcards are escaped with "!".
QString ComplexEscapeLike(const QString& AText)
{
    QString escaped;
    for (const QChar c : AText) {
        // The escape character itself is escaped too, otherwise a "!" in an ID would swallow the
        // character after it. Example: "A_1!" becomes "A!_1!!".
        if (c == QLatin1Char('!') || c == QLatin1Char('_') || c == QLatin1Char('%'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return escaped;
}

// Drops the value tables of one data model only: the database's own drop
// takes both models' tables, which in a conversion would be the new ones too.
void ComplexDropModelTables(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& AType, bool ASDM)
{
    // ASDM chooses the model whose tables go: true takes the two Tab01/Tab02 tables, false the
    // three Val/Txt/Dat tables. The names come from the data type passed in, and its sub data
    // types are not visited.
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    const QStringList names =
        ASDM ? QStringList{AType.INFO_TableTab01(), AType.INFO_TableTab02()}
             : QStringList{AType.INFO_TableTabVal(), AType.INFO_TableTabTxt(), AType.INFO_TableTabDat()};
    for (const QString& name : names) {
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + name);
        // A table of the model need not exist, so its presence is tested before the drop.
        if (link.TableInDBExists(table)) link.DropTableInDB(table);
    }
}

}  // namespace

// True when the root and its whole tree are loaded; the first data type without loaded data ends
// the test with false.
bool TYClass_DBData_Measurements::COMPLEX_DataTypeLoaded(TYClass_MeasurementDataType& RootDataType)
{
    for (TYClass_MeasurementDataType* dt : ComplexTree(RootDataType))
        if (!DBData_DataTypes()->HasLoadedMesdataDataType(dt->Descriptor())) return false;
    return true;
}

bool TYClass_DBData_Measurements::COMPLEX_LoadSubDataTypes(TYClass_Database& ADatabase,
                                                           TYClass_MeasurementDataType& ARootDataType,
                                                           const QString& AINVID,
                                                           TMESLoadOptions AMESLoadOptions)
{
    return COMPLEX_LoadSubDataTypes(ADatabase, ARootDataType, QStringList{AINVID}, AMESLoadOptions);
}

// The result tells whether loading was broken off: true means a data type's load returned false
// and the rest of the tree was not tried, false means everything is loaded or there are no sub
// data types. Callers therefore stop on true. Data types loaded before the break stay loaded.
bool TYClass_DBData_Measurements::COMPLEX_LoadSubDataTypes(TYClass_Database& ADatabase,
                                                           TYClass_MeasurementDataType& ARootDataType,
                                                           const QStringList& AINVIDs,
                                                           TMESLoadOptions AMESLoadOptions)
{
    if (!ARootDataType.INFO_HasSubDataTypes()) return false;
    IQuarvoActionWindow* window = QuarvoActionWindow();
    for (TYClass_MeasurementDataType* dt : ComplexTree(ARootDataType)) {
        // The walk begins with the root, which the caller has often loaded already. Skipping
        // loaded data types keeps their records, and pointers to them, as they are.
        if (DBData_DataTypes()->HasLoadedMesdataDataType(dt->Descriptor())) continue;
        if (window) window->SetActionTxt(dt->DisplayNameCLDefault());
        TYClass_DBData_DataType* loaded = DBData_DataTypes()->NeedMesdataDataType(*dt, true);
        if (!loaded->LoadDataType(ADatabase, *dt, QString(), nullptr, nullptr, AMESLoadOptions, AINVIDs))
            return true;
    }
    return false;
}

// The tree walk includes the root, so its data is unloaded here along with that of the sub data
// types. Use COMPLEX_UnloadComplexDataType where the root needs its own choice about the info
// loader.
void TYClass_DBData_Measurements::COMPLEX_UnloadSubDataTypes(TYClass_MeasurementDataType& RootDataType)
{
    for (TYClass_MeasurementDataType* dt : ComplexTree(RootDataType))
        if (TYClass_DBData_DataType* loaded = DBData_DataTypes()->FindLoadedMesdataDataType(dt->Descriptor()))
            loaded->UnLoadMesdataDataType(true);
}

// RemoveInfoLoader applies to the root alone; the sub data types are unloaded with true in either
// case. The root is handled first and then left out of the tree walk, so that its setting is not
// overridden there.
void TYClass_DBData_Measurements::COMPLEX_UnloadComplexDataType(TYClass_MeasurementDataType& RootDataType,
                                                                bool RemoveInfoLoader)
{
    if (TYClass_DBData_DataType* loaded = DBData_DataTypes()->FindMesdataDataType(RootDataType.Descriptor()))
        loaded->UnLoadMesdataDataType(RemoveInfoLoader);
    for (TYClass_MeasurementDataType* dt : ComplexTree(RootDataType))
        if (dt != &RootDataType)
            if (TYClass_DBData_DataType* loaded =
                    DBData_DataTypes()->FindLoadedMesdataDataType(dt->Descriptor()))
                loaded->UnLoadMesdataDataType(true);
}

void TYClass_DBData_Measurements::COMPLEX_CollectSubDataTypeRecords(
    TYClass_MeasurementDataType& RootDataType, TYClass_Record& RootDataTypeRecord,
    TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences)
{
    COMPLEX_CollectSubDataTypeRecords(RootDataType, QList<TYClass_Record*>{&RootDataTypeRecord},
                                      ComplexDataTypeRecordReferences);
}

// Gathers the detail records of the given masters down through the tree, from data that must be
// loaded beforehand. Only InfoMsg is reset here: the items and TotalRecordCount add to what the
// caller's object already holds, so a new selection needs a fresh object, as CopyOneDataType makes
// for each root record.
void TYClass_DBData_Measurements::COMPLEX_CollectSubDataTypeRecords(
    TYClass_MeasurementDataType& RootDataType, const QList<TYClass_Record*>& RootDataTypeRecords,
    TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences)
{
    ComplexDataTypeRecordReferences.InfoMsg.clear();
    CollectLevel(RootDataType, RootDataTypeRecords, ComplexDataTypeRecordReferences);
}

// Handles one level: finds the details of AMasters in each direct sub data type, then calls itself
// with those details as the masters of the next level. The link is the detail's PARSMPID, which
// holds the master's SMPID.
void TYClass_DBData_Measurements::CollectLevel(TYClass_MeasurementDataType& AMasterType,
                                               const QList<TYClass_Record*>& AMasters,
                                               TComplexDataTypeRecordReferences& AReferences)
{
    for (TYClass_MeasurementDataType* sub : ComplexSubTypes(AMasterType)) {
        TYClass_DBData_DataType* loaded = DBData_DataTypes()->FindLoadedMesdataDataType(sub->Descriptor());
        if (!loaded) return;
        TYClass_Table& table = *loaded->LoadedDataTypeTable();
        const int parent = table.FindFieldIndex(QStringLiteral("PARSMPID"));
        if (parent < 0) return;
        // The item is added before it is known whether there are records, because InsertDetails
        // looks up an item for the sub data type even when nothing has to be inserted for it.
        TComplexDataTypeRecords* item = AReferences.Add();
        item->DataTypeReference = sub;
        item->MesdataDataTypeReference = loaded;
        // Indexing the details by parent key once avoids a scan of the whole table for each
        // master.
        QMultiHash<qint64, TYClass_Record*> byParent;
        // Filled from the last record to the first to keep the table's order on reading. Example:
        // rows 2 and 5 share parent 7; row 5 goes in first and row 2 second, so the lookup of 7
        // yields row 2, then row 5.
        for (int i = table.GetRecordCount() - 1; i >= 0; --i)
            byParent.insert(ComplexKey(*table.GetRecord(i), parent), table.GetRecord(i));
        for (TYClass_Record* master : AMasters) {
            const qint64 key = ComplexKey(*master, mrf_SMPID);
            // A master without a number has no details. Without this test it would pick up the
            // records whose PARSMPID is empty, since those are indexed under 0 as well.
            if (key == 0) continue;
            // QMultiHash gives the last inserted first: the table's order.
            for (auto it = byParent.constFind(key); it != byParent.constEnd() && it.key() == key; ++it)
                item->RecordReferences << it.value();
        }
        const int count = int(item->RecordReferences.size());
        if (count > 0) {
            AReferences.InfoMsg += sub->DisplayNameCLDefault() + QStringLiteral(": ") +
                                   QString::number(count) + QLatin1Char(' ') + GetResString(5210) +
                                   QLatin1Char('\n');
            // COMPLEX_InsertComplexDataTypeRecords derives its range of new record numbers from
            // this total, so it has to match the number of collected references.
            AReferences.TotalRecordCount += count;
        }
        // The records found here become the masters one level down. An empty list still recurses,
        // so that the deeper data types get their items too.
        const QList<TYClass_Record*> masters = item->RecordReferences;
        CollectLevel(*sub, masters, AReferences);
    }
}

// Inserts a root record with its collected details under new numbers for DestinationINVID. The
// references must come from COMPLEX_CollectSubDataTypeRecords for this same root record, because
// the old SMPID values are what ties the details to their masters. With midro_WithoutRootRecord
// the root has been posted by the caller, and PostedRootSMPId is the number the first level of
// details points to.
void TYClass_DBData_Measurements::COMPLEX_InsertComplexDataTypeRecords(
    TYClass_Database& Database, TYClass_MeasurementDataType& RootDataType, TYClass_Record& RootDataTypeRecord,
    TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences, const QString& DestinationINVID,
    TMESInsertDetailRecordOptions InsertDetailRecordOptions, qint64 PostedRootSMPId)
{
    const auto has = [&](TMESInsertDetailRecordOption o) {
        return (InsertDetailRecordOptions & MESInsertDetailRecordOption(o)) != 0;
    };
    // Has to come before the unit of work is opened, as the checks may change tables.
    ComplexPrepareWrites(Database, RootDataType);
    TYDOBASDatabase& link = *Database.YDODatabase();
    TYDOUnitOfWork work(link);
    // The numbers are handed out downwards from the free ID plus the detail count. Example: free
    // ID 100 and 3 details give 103 for the root and 102, 101 and 100 for the details. A count
    // that is too low would push the last numbers below the free ID.
    qint64 top =
        qint64(link.GetFreeID(Database.SQL_GetTableName(QStringLiteral("MESREG")), QStringLiteral("SMPID"))) +
        ComplexDataTypeRecordReferences.TotalRecordCount;
    const TQuarvoActionScope progress(has(midro_ShowProgress), 6573,
                                      ComplexDataTypeRecordReferences.TotalRecordCount + 1, 0);
    qint64 rootID = 0;
    // The old number is taken from the source record, as the details still carry it in PARSMPID;
    // the copy gets its new number further down.
    const qint64 oldRootID = ComplexKey(RootDataTypeRecord, mrf_SMPID);
    QuarvoPtr<TYClass_Table> scratch = TY_Quarvo::CreateRoot<TYClass_Table>();
    RootDataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(scratch->FieldDefs(), dtfltp_CompleteTable);
    if (has(midro_WithoutRootRecord)) {
        rootID = PostedRootSMPId;
        // The root's place in the range is skipped, so the details get the same numbers as they
        // would with a root: 102, 101 and 100 in the example above.
        --top;
    } else {
        // Number, object and GUID are changed on a copy, so the caller's record keeps its old
        // SMPID and can go on serving as the key to its details.
        TYClass_Record* copy = ComplexCopy(*scratch, RootDataTypeRecord);
        copy->SetValue(mrf_SMPID, QString::number(top));
        copy->SetValue(mrf_INVID, DestinationINVID);
        if (has(midro_ClearGuid)) copy->SetValue(mrf_QUARVOGUID, QString());
        // The number set above must survive the insert, because the details are written with it as
        // their PARSMPID.
        MesRecordAction(Database, RootDataType, *copy, tecmd_insert, MESSaveOption(msop_KeepSMPID));
        rootID = top--;
        // Shows the new root in the loaded data without a reload, provided the data type is
        // present there.
        if (has(midro_AddToMesdataDataType))
            if (TYClass_DBData_DataType* loaded =
                    DBData_DataTypes()->FindMesdataDataType(RootDataType.Descriptor()))
                loaded->LoadedDataTypeTable()->AddRecord(copy);
    }
    int running = 0;
    InsertDetails(Database, RootDataType, oldRootID, rootID, ComplexDataTypeRecordReferences,
                  DestinationINVID, InsertDetailRecordOptions, top, running);
    // Reached only when no insert has thrown, so root and details are committed together.
    work.Commit();
}

// Writes the details of one master, depth first. The old master number selects the records, the
// new one is written into them. Example: master 10 became 103; its detail 21 is stored as 102 with
// PARSMPID 103, and then the details with PARSMPID 21 are stored with PARSMPID 102. ATop and
// ARunning are references shared by the whole recursion, which keeps the numbers unique across
// branches and the progress count continuous.
void TYClass_DBData_Measurements::InsertDetails(
    TYClass_Database& ADatabase, TYClass_MeasurementDataType& AMasterType, qint64 AOldMasterID,
    qint64 ANewMasterID, TComplexDataTypeRecordReferences& AReferences, const QString& ADestinationINVID,
    TMESInsertDetailRecordOptions AOptions, qint64& ATop, int& ARunning)
{
    const auto has = [&](TMESInsertDetailRecordOption o) {
        return (AOptions & MESInsertDetailRecordOption(o)) != 0;
    };
    IQuarvoActionWindow* window = has(midro_ShowProgress) ? QuarvoActionWindow() : nullptr;
    for (TYClass_MeasurementDataType* sub : ComplexSubTypes(AMasterType)) {
        TComplexDataTypeRecords* item = AReferences.FindDataType(sub->Descriptor());
        if (!item || !item->MesdataDataTypeReference) return;
        TYClass_Table& loadedTable = *item->MesdataDataTypeReference->LoadedDataTypeTable();
        const int parent = loadedTable.FindFieldIndex(QStringLiteral("PARSMPID"));
        if (parent < 0) return;
        QuarvoPtr<TYClass_Table> scratch = TY_Quarvo::CreateRoot<TYClass_Table>();
        sub->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(scratch->FieldDefs(), dtfltp_CompleteTable);
        // The loop runs over the collected references, not over the loaded table, so copies that
        // midro_AddToMesdataDataType appends to that table are not visited again.
        const QList<TYClass_Record*> records = item->RecordReferences;
        for (TYClass_Record* record : records) {
            // The item holds the details of all collected masters of this level, so those that
            // belong to another master are passed over here and picked up in that master's call.
            if (ComplexKey(*record, parent) != AOldMasterID) continue;
            const qint64 oldID = ComplexKey(*record, mrf_SMPID);
            TYClass_Record* copy = ComplexCopy(*scratch, *record);
            const qint64 newID = ATop;
            copy->SetValue(mrf_SMPID, QString::number(newID));
            copy->SetValue(mrf_PARSMPID, QString::number(ANewMasterID));
            copy->SetValue(mrf_INVID, ADestinationINVID);
            if (has(midro_ClearGuid)) copy->SetValue(mrf_QUARVOGUID, QString());
            MesRecordAction(ADatabase, *sub, *copy, tecmd_insert, MESSaveOption(msop_KeepSMPID));
            // Lowered before the recursion, so that the record's own details start with the next
            // number.
            --ATop;
            if (has(midro_AddToMesdataDataType)) loadedTable.AddRecord(copy);
            ++ARunning;
            if (window)
                window->SetActionTxtInc(
                    GetResString(6573) + QLatin1Char('\n') +
                    GetResStringFmt(3293, {qint32(ARunning), AReferences.TotalRecordCount}));
            // Called with both numbers of the record just written: oldID still finds its details,
            // newID is what they are linked to.
            InsertDetails(ADatabase, *sub, oldID, newID, AReferences, ADestinationINVID, AOptions, ATop,
                          ARunning);
        }
    }
}

// Searches loaded data only and starts no loading. The result is null when the parent data type is
// not loaded or has no record with this key, so callers must test it.
TYClass_Record*
TYClass_DBData_Measurements::COMPLEX_GetMasterRecord(TYClass_MeasurementDataType& ParentDataType,
                                                     qint64 MasterRecordKey)
{
    TYClass_DBData_DataType* loaded =
        DBData_DataTypes()->FindLoadedMesdataDataType(ParentDataType.Descriptor());
    return loaded ? loaded->FindRecordBySMPID(MasterRecordKey) : nullptr;
}

// An empty result covers several cases: the data type is itself a root, the parent's data is not
// loaded, or the master is not found.
QString TYClass_DBData_Measurements::COMPLEX_GetMasterRecordINVID(TYClass_MeasurementDataType& DetailDataType,
                                                                  const TYClass_Record& DetailRecord)
{
    TYClass_MeasurementDataType* parent = DetailDataType.INFO_GetParentDataType();
    if (!parent) return QString();
    const TYClass_Record* master = COMPLEX_GetMasterRecord(*parent, ComplexKey(DetailRecord, mrf_PARSMPID));
    return master ? master->GetValue(mrf_INVID) : QString();
}

// Gives a parser the context shared by the rule checks and formula calculations of this class:
// data type, database user, descriptions and the callbacks for fetching objects, records and data.
// It has to run before the parser is given rules or formulas to calculate.
void TYClass_DBData_Measurements::PrepareMacroParser(TYClass_Database& ADatabase,
                                                     TYClass_MeasurementDataType& ADataType,
                                                     TYClass_MacroParser& AParser)
{
    AParser.SetDataTypeDescriptor(ADataType.Descriptor());
    // This assignment replaces the options as a whole, so a caller that wants further flags must
    // add them after this call, as COMPLEX_CalculateSingleRecord does.
    AParser.FormulaCalculationOptions =
        ADataType.Option_LabCondition() ? FormulaCalculationOption(trecfcopt_DataTypeLabCondition) : 0;
    if (TYDOBASDatabase* link = ADatabase.YDODatabase()) AParser.SetDataBaseUserName(link->YDO_GetObjOwner());
    AParser.MeasurementDescription = ADatabase.MeasurementDescription();
    AParser.FObjectTypeDefinitions = ObjectTypeDefinitionsOf(ADatabase);
    AParser.OnGetQuarvoObjectDescriptor = OnGetQuarvoObjectDescriptor;
    AParser.OnGetQuarvoObject = OnGetQuarvoObject;
    AParser.OnGetOriginalRecord = OnGetOriginalRecord;
    AParser.OnGetDataTypeData = OnGetDataTypeData;
}

// Checks a record against the validation conditions and puts the outcome into ValidInfo. The rules
// are looked up in the global measurement description by the descriptor, not taken from the
// DataType passed in; without such rules ValidInfo stays as it was.
void TYClass_DBData_Measurements::ValidateRecordContent(TYClass_Database& Database,
                                                        TYClass_MeasurementDataType& DataType,
                                                        TYClass_Record& ValidateRecord,
                                                        TTY_ValidInfo& ValidInfo)
{
    TYClass_MeasurementDescription* global = QuarvoMeasurementDescription();
    TYClass_MeasurementDataType* rules =
        global ? global->DATATYPE_COMPLEX_FindDataType(DataType.Descriptor()) : nullptr;
    if (!rules || !rules->Plausibilities() || !rules->Plausibilities()->HasValidationConditions()) return;
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    PrepareMacroParser(Database, DataType, *parser);
    // Restricted to rules of the error type, and empty fields are skipped, so a field not yet
    // filled in does not count as a violation here.
    parser->InitializePlausibilities(rules->Plausibilities(), PlausiTypeSet(pt_Error));
    parser->CalculateRecordPlausibilities(ValidateRecord, PlausiCalculationOption(plcopt_SkipEmptyFields));
    parser->SetPlausibilityValidInfo(ValidInfo);
}

// Tells whether a read-only rule applies to the record and keeps the answer in RecordReadOnlyType.
// Later calls return the kept answer without calculating, even if the record's values have changed
// since, until that field is set to something else. A null data type gives false and leaves the
// record untouched.
bool TYClass_DBData_Measurements::RecordHasReadOnlyCondition(TYClass_Database& Database,
                                                             TYClass_MeasurementDataType* DataType,
                                                             TYClass_Record& GRecord)
{
    if (!DataType) return false;
    if (GRecord.RecordReadOnlyType == rroyt_ReadOnlyConditionTrue) return true;
    if (GRecord.RecordReadOnlyType == rroyt_ReadOnlyConditionFalse) return false;
    // Stored before the calculation as the answer for the early exits. It also means that a query
    // for the same record during the calculation returns at once with false instead of starting
    // another one.
    GRecord.RecordReadOnlyType = rroyt_ReadOnlyConditionFalse;
    TYClass_Plausibilities* rules = DataType->Plausibilities();
    if (!rules || !rules->HasReadOnlyConditions()) return false;
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    PrepareMacroParser(Database, *DataType, *parser);
    parser->InitializePlausibilities(rules, PlausiTypeSet(pt_RecordReadOnly));
    parser->CalculateRecordPlausibilities(GRecord);
    if (!parser->HasPlausibleReadOnlyCondition()) return false;
    GRecord.RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    return true;
}

// One read-only record among the collected details is enough for true, and the search stops there.
// The references must have been collected before; with no items the answer is false.
bool TYClass_DBData_Measurements::DetailRecordHasReadOnlyCondition(
    TYClass_Database& Database, TComplexDataTypeRecordReferences& SubDataTypeReferences)
{
    for (int i = 0; i < SubDataTypeReferences.Count(); ++i) {
        TComplexDataTypeRecords* item = SubDataTypeReferences.Item(i);
        for (TYClass_Record* record : item->RecordReferences)
            if (RecordHasReadOnlyCondition(Database, item->DataTypeReference, *record)) return true;
    }
    return false;
}

// Recalculates the details of a master in the loaded tables and writes the changed ones to the
// database, then does the same for the details of each record handled. Records under a read-only
// condition are neither calculated nor descended into.
int TYClass_DBData_Measurements::COMPLEX_CalculateDetailRecords(TYClass_Database& ADatabase,
                                                                TYClass_MeasurementDataType& AMasterDataType,
                                                                TYClass_Record& AMasterRecord)
{
    int updated = 0;
    const qint64 key = ComplexKey(AMasterRecord, mrf_SMPID);
    for (TYClass_MeasurementDataType* sub : ComplexSubTypes(AMasterDataType)) {
        TYClass_DBData_DataType* loaded = DBData_DataTypes()->FindLoadedMesdataDataType(sub->Descriptor());
        if (!loaded) continue;
        TYClass_Table& table = *loaded->LoadedDataTypeTable();
        const int parent = table.FindFieldIndex(QStringLiteral("PARSMPID"));
        if (parent < 0) return updated;
        if (!sub->CalcFormulas() || !sub->CalcFormulas()->HasActiveFormulas()) continue;
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            TYClass_Record& record = *table.GetRecord(i);
            // The second test covers a master without a number: its key is 0, and so is that of a
            // detail with an empty PARSMPID, which would otherwise match.
            if (ComplexKey(record, parent) != key || key == 0) continue;
            if (RecordHasReadOnlyCondition(ADatabase, sub, record)) continue;
            // The parser receives this variable and the save below uses it, so it is set up anew
            // for each record and nothing carries over from the one before.
            TMESSaveOptions options = MESSaveOption(msop_WithOutMESREGUpdate);
            QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
            PrepareMacroParser(ADatabase, *sub, *parser);
            parser->CalculateRecordFormulas(sub->CalcFormulas(), record, options, -1);
            // The record state decides about the write: details that are not marked as updated
            // after the calculation cause no database access and are not reported as calculated.
            if (record.GetRecordState() == trst_update) {
                MesRecordAction(ADatabase, *sub, record, tecmd_update, options);
                AddCalculatedDataType(sub->Descriptor());
                ++updated;
            }
            COMPLEX_CalculateDetailRecords(ADatabase, *sub, record);
        }
    }
    return updated;
}

// Recalculates the master of a detail and then climbs to the master's own master. The climb ends
// at a key of 0 or less, at a data type without a parent or without active formulas, at a master
// that is not in the loaded data, or at one that is read-only.
void TYClass_DBData_Measurements::COMPLEX_CalculateMasterRecords(TYClass_Database& ADatabase,
                                                                 TYClass_MeasurementDataType& ADetailDataType,
                                                                 qint64 AMasterRecordKey)
{
    if (AMasterRecordKey <= 0) return;
    TYClass_MeasurementDataType* parent = ADetailDataType.INFO_GetParentDataType();
    if (!parent || !parent->CalcFormulas() || !parent->CalcFormulas()->HasActiveFormulas()) return;
    TYClass_Record* master = COMPLEX_GetMasterRecord(*parent, AMasterRecordKey);
    if (!master || RecordHasReadOnlyCondition(ADatabase, parent, *master)) return;
    TMESSaveOptions options = MESSaveOption(msop_WithOutMESREGUpdate);
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    PrepareMacroParser(ADatabase, *parent, *parser);
    parser->CalculateRecordFormulas(parent->CalcFormulas(), *master, options, -1);
    // The formulas are copied into the results even when the master's values did not change,
    // because they come from this calculation and not from the save.
    for (int i = 0; i < parent->CalcFormulas()->Count(); ++i)
        CalcFormulasResults()->AddClassCopyToCollection(parent->CalcFormulas()->Formula(i));
    if (master->GetRecordState() == trst_update) {
        MesRecordAction(ADatabase, *parent, *master, tecmd_update, options);
        AddCalculatedDataType(parent->Descriptor());
    }
    // The master just calculated now takes the part of the detail. At the root the call returns,
    // as there is no parent data type.
    COMPLEX_CalculateMasterRecords(ADatabase, *parent, ComplexKey(*master, mrf_PARSMPID));
}

// Calculates the formulas of one record, either the ordinary set or that of the code scan
// configuration. Unlike the detail and master calculations it does not save the record: new values
// stay in ARecord, and storing them is left to the caller. Nothing happens if the chosen set does
// not exist.
void TYClass_DBData_Measurements::COMPLEX_CalculateSingleRecord(
    TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType, TYClass_Record& ARecord,
    int AFieldIndex, TDataTypeFormulasType AFormulasType, bool AOnRecordDuplicate, bool AOnMasterRecordImport)
{
    TYClass_CalcFormulas* formulas =
        AFormulasType == DataTypeFormulas_CodeScanRecord
            ? (ADataType.CodeScanConfig() ? ADataType.CodeScanConfig()->Formulas() : nullptr)
            : ADataType.CalcFormulas();
    if (!formulas) return;
    TMESSaveOptions options = 0;
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    PrepareMacroParser(ADatabase, ADataType, *parser);
    // Added with "|=" after PrepareMacroParser, so that the lab condition option set there is
    // kept.
    if (AOnRecordDuplicate)
        parser->FormulaCalculationOptions |= FormulaCalculationOption(trecfcopt_OnRecordDuplicate);
    if (AOnMasterRecordImport)
        parser->FormulaCalculationOptions |= FormulaCalculationOption(trecfcopt_WithoutChildDataTypes);
    parser->CalculateRecordFormulas(formulas, ARecord, options, AFieldIndex);
    // Actions triggered by the formulas are gathered in FormulaActions, since the parser ceases to
    // exist when this method ends.
    parser->AddActions(FormulaActions);
    for (int i = 0; i < formulas->Count(); ++i)
        CalcFormulasResults()->AddClassCopyToCollection(formulas->Formula(i));
}

// Works from the bottom up: details first, so that formulas reading them find their new values,
// then the record itself, then its masters, which may in turn depend on this record. Changed
// details and masters are saved on the way, while the record itself is only changed in memory.
void TYClass_DBData_Measurements::COMPLEX_CalculateComplexRecord(TYClass_Database& ADatabase,
                                                                 TYClass_MeasurementDataType& ADataType,
                                                                 TYClass_Record& ARecord, int AFieldIndex,
                                                                 TDataTypeFormulasType AFormulasType)
{
    COMPLEX_CalculateDetailRecords(ADatabase, ADataType, ARecord);
    COMPLEX_CalculateSingleRecord(ADatabase, ADataType, ARecord, AFieldIndex, AFormulasType, false, false);
    COMPLEX_CalculateMasterRecords(ADatabase, ADataType, ComplexKey(ARecord, mrf_PARSMPID));
}

// Fills a new record from a scanned code. The configured fields are resolved first, so if one
// cannot be found the record and both output parameters are left as the caller passed them.
void TYClass_DBData_Measurements::COMPLEX_NewCodeScanRecord(TYClass_Database& Database,
                                                            TYClass_MeasurementDataType& DataType,
                                                            TYClass_Record& ARecord, const QString& ACodeScan,
                                                            int& SelectFieldIndex, bool& RecordComplete)
{
    if (!DataType.INFO_HasCodeScanSupport() || !DataType.CodeScanConfig()) return;
    const TYClass_CodeScanConfig& config = *DataType.CodeScanConfig();
    const int codeField = DataType.FIELDDEFS_DATTYPE_FindFieldIndex(config.NewRecordCodeField());
    // An empty field name is allowed and gives -1, meaning no field to select. A name that is set
    // but not found is a different case and ends the method below.
    const int selectField = config.NewRecordSelectField().isEmpty()
                                ? -1
                                : DataType.FIELDDEFS_DATTYPE_FindFieldIndex(config.NewRecordSelectField());
    if (codeField < 0 || (!config.NewRecordSelectField().isEmpty() && selectField < 0)) return;
    ARecord.SetValue(codeField, ACodeScan);
    SelectFieldIndex = selectField;
    RecordComplete = config.NewRecordComplete();
    // Runs after the code has been stored, as the formulas may derive other fields from it; the
    // code field is passed as the field the calculation starts from.
    COMPLEX_CalculateSingleRecord(Database, DataType, ARecord, codeField, DataTypeFormulas_CodeScanRecord,
                                  false, false);
    // A scanned detail can change the results of its master, so the masters follow. Root data
    // types have none.
    if (DataType.INFO_IsSubDatType())
        COMPLEX_CalculateMasterRecords(Database, DataType, ComplexKey(ARecord, mrf_PARSMPID));
}

// Brings loaded records into another data type's units, time format and field layout, changing
// ATable in place. Afterwards ATable no longer has the layout of ASourceType, so field indexes
// taken from it before must be looked up again.
void TYClass_DBData_Measurements::COMPLEX_ConvertLoadedRecords(
    const TYClass_MeasurementDataType& ASourceType, TYClass_Table& ATable,
    const TYClass_MeasurementDataType& ADestinationType)
{
    QuarvoPtr<TYClass_Table> destination = TY_Quarvo::CreateRoot<TYClass_Table>();
    ADestinationType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(destination->FieldDefs(), dtfltp_CompleteTable);
    // Values move into the destination's units while the table still knows
    // the source's; date and time then take the destination's form (one time
    // stamp, or date and time apart), in the register positions both layouts
    // share; last the fields are mapped by name.
    destination->UNITSYSTEM_ConvertSourceValues(&ATable);
    ATable.TableData()->CheckTransformMeasurementTimeStamp(ASourceType.INFO_UseTimeStamp(),
                                                           ADestinationType.INFO_UseTimeStamp());
    ATable.MapToStructure(destination->FieldDefs());
}

// Loads the records whose INVID matches a LIKE pattern. A null result means the load returned
// false; a load that finds nothing still returns the data type, with an empty table, so callers
// have to tell the two apart.
TYClass_DBData_DataType* TYClass_DBData_Measurements::LoadByPattern(TYClass_Database& ADatabase,
                                                                    TYClass_MeasurementDataType& ADataType,
                                                                    const QString& APattern)
{
    TYClass_DBData_DataType* loaded = DBData_DataTypes()->NeedMesdataDataType(ADataType, true);
    // Earlier data of this data type is dropped first, so the table holds just the records of this
    // pattern.
    loaded->UnLoadMesdataDataType(true);
    if (!loaded->LoadDataType(ADatabase, ADataType, QString(), nullptr, nullptr,
                              MESLoadOption(mlopt_LoadExtMesVal), APattern))
        return nullptr;
    return loaded;
}

// Copies the measurements of one object to another, within a database or between two, one root
// data type at a time. Each copied data type is committed on its own, so after a cancel or an
// error those already finished remain in the destination. The loaded data of this instance is used
// as working space and is unloaded along the way.
void TYClass_DBData_Measurements::COMPLEX_CopyObjectMeasurements(
    TYClass_Database& ASourceDatabase, TYClass_Database& ADestinationDatabase,
    const QString& SourceObjectType, const QString& SourceProjectID, const QString& DestinationProjectID,
    qint32 SourceObjectID, qint32 DestinationObjectID, const QStringList& ObjectTypes, quint32 AOptions)
{
    auto* source = MeasurementDescriptionOf(ASourceDatabase);
    auto* destination = MeasurementDescriptionOf(ADestinationDatabase);
    if (!source || !destination) return;
    const bool sameDatabase = &ASourceDatabase == &ADestinationDatabase;
    QStringList candidates;
    source->DATATYPE_ROOT_ObjectTypesDataTypes(ObjectTypeDefinitionsOf(ASourceDatabase), SourceObjectType,
                                               candidates);
    // Data types that only the destination's description assigns to the object type are considered
    // too. Those known to both appear twice and are reduced to one below, otherwise their records
    // would be copied twice.
    if (!sameDatabase) {
        QStringList more;
        destination->DATATYPE_ROOT_ObjectTypesDataTypes(ObjectTypeDefinitionsOf(ADestinationDatabase),
                                                        SourceObjectType, more);
        candidates << more;
    }
    candidates.sort();
    candidates.removeDuplicates();
    TYDOBASDatabase& sourceLink = *ASourceDatabase.YDODatabase();
    // Fixes project and location and leaves the last six characters open, so the pattern takes in
    // every point of the source object. The project ID is escaped because it is plain text here,
    // while the jokers must keep their meaning.
    const QString pattern = ComplexEscapeLike(SourceProjectID) + TQuarvoInvid::LocationText(SourceObjectID) +
                            sourceLink.YDO_SingleJoker(6);
    const QString prefix = TQuarvoInvid::LocationKey(DestinationProjectID, DestinationObjectID);
    // With this option a data type missing in the destination is still let through, because
    // CopyOneDataType can add it once records have been found. Without it such a data type is
    // skipped before anything is loaded.
    const bool skipEmpty = (AOptions & AddObjectOption(MeasurementOption_SkipEmptyDataTypes)) != 0;
    for (const QString& descriptor : candidates) {
        if (QuarvoActionCancelled()) break;
        TYClass_MeasurementDataType* sourceType = source->DATATYPE_ROOT_FindDataType(descriptor);
        TYClass_MeasurementDataType* destinationType = destination->DATATYPE_ROOT_FindDataType(descriptor);
        if (!sourceType || (!skipEmpty && !destinationType)) continue;
        try {
            CopyOneDataType(ASourceDatabase, ADestinationDatabase, *sourceType,
                            destinationType ? *destinationType : *sourceType, pattern, prefix, ObjectTypes);
        } catch (...) {
            // Unloads the working data before passing the error on, so no half-processed records
            // stay behind in this instance.
            DBData_DataTypes()->UnloadMesdataDataTypes();
            throw;
        }
        // Unloading after each data type limits memory to one data type's tree at a time. It
        // clears everything loaded in this instance, including data that was there before the
        // copy.
        DBData_DataTypes()->UnloadMesdataDataTypes();
    }
}

// Copies the records of one root data type matching APattern, with their details if there are any.
// Loading comes first, so a data type without records leaves the destination's definitions and
// tables alone.
void TYClass_DBData_Measurements::CopyOneDataType(TYClass_Database& ASource, TYClass_Database& ADestination,
                                                  TYClass_MeasurementDataType& ASourceType,
                                                  TYClass_MeasurementDataType& ADestinationType,
                                                  const QString& APattern, const QString& ADestinationPrefix,
                                                  const QStringList& AObjectTypes)
{
    const bool sameDatabase = &ASource == &ADestination;
    TYClass_DBData_DataType* loaded = LoadByPattern(ASource, ASourceType, APattern);
    if (!loaded || loaded->LoadedDataTypeTable()->GetRecordCount() == 0) return;
    auto* destination = MeasurementDescriptionOf(ADestination);
    // The destination's own definition is looked up here, since the caller passes the source's
    // data type in its place when the destination has none.
    TYClass_MeasurementDataType* target = destination->DATATYPE_ROOT_FindDataType(ASourceType.Descriptor());
    Q_UNUSED(ADestinationType);
    if (!target) {
        // Only under MeasurementOption_SkipEmptyDataTypes: a data type with
        // records is added for the investigation types of the object types.
        if (AObjectTypes.isEmpty()) return;
        QStringList invTypes;
        // Several object types can share an investigation type; the comparison ignores case, so
        // each one is passed on once.
        for (const QString& objectType : AObjectTypes) {
            QStringList more;
            ADestination.MEASUREMENTS_GetInvTypes(objectType, more);
            for (const QString& t : more)
                if (!invTypes.contains(t, Qt::CaseInsensitive)) invTypes << t;
        }
        if (!MEASUREMENTS_ROOT_AddDataType(ADestination, &ASourceType, 0, {}, invTypes)) return;
        // Looked up again because the writes below need the definition held by the destination's
        // description, not the source's that served as the template.
        target = destination->DATATYPE_ROOT_FindDataType(ASourceType.Descriptor());
        if (!target) return;
    }
    TYClass_Table& table = *loaded->LoadedDataTypeTable();
    // The new INVID keeps the point part of the old one and replaces what stands before it, so
    // points keep their identity within the destination object.
    const auto newINVID = [&](const QString& AOld) {
        return ADestinationPrefix + TQuarvoInvid::PointOf(AOld);
    };
    // Placed after a missing data type has been added and before the unit is opened, as it may
    // change tables.
    ComplexPrepareWrites(ADestination, *target);
    TYDOUnitOfWork work(*ADestination.YDODatabase());
    if (ASourceType.INFO_HasSubDataTypes()) {
        // A load that was broken off leaves the method without a commit, so no root is stored with
        // part of its details.
        if (COMPLEX_LoadSubDataTypes(ASource, ASourceType, APattern, MESLoadOption(mlopt_LoadExtMesVal)))
            return;
        // Two databases may define units, time format and fields differently. The conversion comes
        // before the references are collected, so the records inserted below already have the
        // destination's form. Within one database both sides share the definition and this step is
        // not needed.
        if (!sameDatabase)
            for (TYClass_MeasurementDataType* dt : ComplexTree(ASourceType)) {
                TYClass_MeasurementDataType* to =
                    destination->DATATYPE_COMPLEX_FindDataType(dt->Descriptor());
                TYClass_DBData_DataType* data =
                    DBData_DataTypes()->FindLoadedMesdataDataType(dt->Descriptor());
                if (to && data) COMPLEX_ConvertLoadedRecords(*dt, *data->LoadedDataTypeTable(), *to);
            }
        // Within one database the copy must not carry the GUID of its original, or two records
        // would share it. Between databases the GUID is kept.
        const TMESInsertDetailRecordOptions options =
            sameDatabase ? MESInsertDetailRecordOption(midro_ClearGuid) : TMESInsertDetailRecordOptions(0);
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            TYClass_Record& root = *table.GetRecord(i);
            // A fresh object for each root keeps its items and total to that root, which the
            // numbering of the insert depends on.
            TComplexDataTypeRecordReferences references;
            COMPLEX_CollectSubDataTypeRecords(ASourceType, root, references);
            // The last argument, 0, is not used: the options do not contain
            // midro_WithoutRootRecord, so the root is inserted here and gets its own number.
            COMPLEX_InsertComplexDataTypeRecords(ADestination, *target, root, references,
                                                 newINVID(root.GetValue(mrf_INVID)), options, 0);
        }
    } else {
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            TYClass_Record& record = *table.GetRecord(i);
            // Records without details need no mapping from old to new numbers, so the loaded
            // records are changed directly and written as a table, with new numbers given on
            // insert.
            record.SetValue(mrf_INVID, newINVID(record.GetValue(mrf_INVID)));
            if (sameDatabase && target->Option_QuarvoGUID()) record.SetValue(mrf_QUARVOGUID, QString());
        }
        if (!sameDatabase) COMPLEX_ConvertLoadedRecords(ASourceType, table, *target);
        InsertMesTableData(ADestination, *target, table, 2393, MESSaveOption(msop_NewSMPID));
    }
    work.Commit();
}

// Moves a data type's records between the two table models, LDM and SDM. New tables are made and
// filled beside the old ones, then the stored definition is switched, and only then are the old
// tables dropped, so until the switch the old data stays complete. True means converted; false
// means the data type already has the wanted model, the new table cannot be created, or the run
// was cancelled. Errors are passed on as EQuarvoError.
bool TYClass_DBData_Measurements::ConvertDataModel(TYClass_Database& ADatabase,
                                                   TYClass_MeasurementDataType& ADataType,
                                                   TMESDataModelConversion AConversionDirection)
{
    const bool toLDM = AConversionDirection == mdmc_toLDM;
    if (toLDM == ADataType.Option_LDM()) return false;
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    bool converted = false;
    QuarvoPtr<TYClass_MeasurementDataType> copy;
    bool tablesMade = false;
    // Takes back the new tables when the conversion does not finish. It does nothing until they
    // have been made. Example: towards LDM the flag !toLDM is false, so the Val, Txt and Dat
    // tables are dropped, while the old Tab01 and Tab02 stay.
    const auto dropNew = [&] {
        if (!copy || !tablesMade) return;
        try {
            ComplexDropModelTables(ADatabase, *copy, !toLDM);
        } catch (const EQuarvoError&) {
            // The error reported is the conversion's.
        }
    };
    try {
        if (toLDM) {
            // Parameter IDs are checked against the highest one in use and the structures saved if
            // the check reports true. This precedes the copy of the definition, so that the copy
            // carries the same IDs.
            auto* description = MeasurementDescriptionOf(ADatabase);
            const quint32 highest = description ? description->COMPLEX_PARAMID_GetLast() : 0;
            if (ADataType.MESPARAM_DATATYPE_CheckParamIDs(highest))
                MEASUREMENTS_MESSTRS(ADatabase, tecmd_update, &ADataType);
        }
        // The copy describes the new tables, while ADataType goes on describing the old ones and
        // is needed in that state to load the records. If the conversion fails, ADataType has not
        // changed its model.
        copy = QuarvoPtr<TYClass_MeasurementDataType>(
            static_cast<TYClass_MeasurementDataType*>(ADataType.CreateRootClassCopy().release()));
        if (toLDM)
            copy->TABLE_SetLDM();
        else
            copy->TABLE_SetSDM();
        if (!toLDM) {
            // Towards SDM the fields of the data type become the columns of one table, which the
            // database may refuse. A test table shows this before real tables are made, so on
            // refusal there is nothing to take back.
            QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            copy->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, fields.get());
            if (!link.CreateTestTableInDB(fields.get())) {
                ShowMessageDlgResFmt(7985, {ADataType.DisplayNameCLDefault()}, mtInformation, 6255);
                ADatabase.MEASUREMENTS_RemoveUselessStructures();
                return false;
            }
        }
        MEASUREMENTS_CreateDataTypeTables(ADatabase, copy.get());
        tablesMade = true;
        // Sixteen single-character jokers with no fixed part select the records of all objects,
        // not of one project.
        TYClass_DBData_DataType* loaded = LoadByPattern(ADatabase, ADataType, link.YDO_SingleJoker(16));
        // A load that returned nothing is treated like a cancel: the new tables are dropped and
        // the old model stays.
        bool cancelled = !loaded;
        if (loaded) {
            InsertMesTableData(ADatabase, *copy, *loaded->LoadedDataTypeTable(), 3782, 0);
            // Asked after the insert, because a cancel during it can leave the new tables
            // incomplete; switching to them would then lose records.
            cancelled = QuarvoActionCancelled();
        }
        if (!cancelled) {
            // From this point the stored definition refers to the new tables, which is why a
            // failure to drop the old ones is no longer treated as a failed conversion.
            MEASUREMENTS_DATTYPES(ADatabase, tecmd_update, copy.get());
            try {
                // Here the flag is toLDM, the opposite of the one in dropNew, so the old model's
                // tables go: towards LDM these are Tab01 and Tab02.
                ComplexDropModelTables(ADatabase, ADataType, toLDM);
            } catch (const EQuarvoError&) {
                // The data now lives in the new tables; the old ones are left.
            }
            // The definition in memory follows only after the stored one has been updated, so the
            // two agree if an earlier step throws.
            if (toLDM)
                ADataType.TABLE_SetLDM();
            else
                ADataType.TABLE_SetSDM();
            // The earlier structure check referred to the old tables, so the mark is cleared for
            // the new ones.
            ADataType.StructuresChecked = false;
            converted = true;
        } else {
            dropNew();
            ShowMessageDlgRes(5159, 3782, mtInformation);
        }
        DBData_DataTypes()->UnloadMesdataDataTypes();
    } catch (const EQuarvoError& e) {
        dropNew();
        DBData_DataTypes()->UnloadMesdataDataTypes();
        // Built from the original error before the cleanup, whose own failure is swallowed below
        // so that it cannot hide the cause.
        EQuarvoError error = EQuarvoError::CreateERes(e, 6046);
        try {
            ADatabase.MEASUREMENTS_RemoveUselessStructures();
        } catch (const EQuarvoError&) {
        }
        throw error;
    }
    // Runs after a success and after a cancel alike; the refused test table and the error path
    // make the same call before they leave.
    ADatabase.MEASUREMENTS_RemoveUselessStructures();
    return converted;
}
