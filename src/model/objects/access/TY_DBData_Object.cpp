/*
 * Loads objects from the database into memory, one at a time or as a set, together with their type
 * definitions, general data defaults and measurement locks. Each load goes through
 * BeginObjectLoad, which settles register item, type, defaults and change stamp, then the reading
 * of the tables, then FinishObjectLoad, which converts units, sets locks and builds the temporary
 * tables; the stamp must be read before the tables. A single load reads table by table through
 * ReadObjectTables, while a set load gathers tables of equal structure into shared statements. The
 * loads share a cache of definition copies and a record of prepared types, both dropped when the
 * runtime starts or ends.
 */
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_DBData_Object)

namespace {

// The order a table's rows are read in: its type's sort fields (the well
// tables by their top, the versions by their number, layers with components
// by bottom, layer and counter), so that a table without a DEPTH field does
// not come back in whatever order the server keeps its rows; a structure that
// lacks one of those fields, or a type without sort fields, is read by DEPTH,
// else by its first field. A defaults table must hold the sort fields in its
// own field list too.
QString ReadSortOrder(const TYClass_TableStructure& AStructure, const TYClass_FieldDefs* ADefaultFields)
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const QString sort = AStructure.GetDatabaseReadSortFieldName();
    // The list is taken whole or not at all, since ordering by a column the table lacks would fail
    // the statement. With a sort of "DEPTH, LAYER" and no LAYER field, the result is DEPTH from
    // the fallback below, not a shortened list.
    if (!sort.isEmpty()) {
        const QStringList names = sort.split(QLatin1Char(','));
        // Names are trimmed for the look-up because the list may be written with blanks after its
        // commas; the string itself is returned as it stands.
        const auto held = [&](const QString& AName) {
            return fields->FindFieldIndex(AName.trimmed()) >= 0 &&
                   (!ADefaultFields || ADefaultFields->FindFieldIndex(AName.trimmed()) >= 0);
        };
        if (std::all_of(names.begin(), names.end(), held)) return sort;
    }
    const int depth = fields->FindFieldIndex(QStringLiteral("DEPTH"));
    return depth >= 0 ? fields->GetFieldName(depth) : fields->GetFieldName(0);
}

// The wait cursor for the length of a scope, also when it raises.
class TWaitCursorScope {
public:
    TWaitCursorScope() { BeginWaitCursor(); }
    ~TWaitCursorScope() { EndWaitCursor(); }
    // A copy would end the wait cursor a second time for a single begin, so the scope can't be
    // copied.
    TWaitCursorScope(const TWaitCursorScope&) = delete;
    TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;
};

// Turns a missing connection into an error here, so that callers can use the reference without a
// test of their own.
TYDOBASDatabase& LinkOf(TYClass_Database& ADatabase)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    return *link;
}

// The values the keys carried in the stored rows are not data of the object.
void EmptyKeyColumns(TYClass_Table& ATable)
{
    // The first field of each name, as the table's look-up finds it; the
    // key fields come first in every structure, so the walk ends early where
    // the table's name index would have been built for two names.
    const auto* structure = QuarvoCast<TYClass_TableStructure>(ATable.GetRecordTableStructure());
    const TYClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return;
    // Both positions are looked up once, before the walk over the records, and are negative where
    // the structure has no such field; that column is then left out of the clearing.
    const int locid = fields->FindFieldIndex(QStringLiteral("LOCID"));
    const int recid = fields->FindFieldIndex(QStringLiteral("RECID"));
    for (int i = 0; i < ATable.GetRecordCount(); ++i) {
        TYClass_Record* record = ATable.GetRecord(i);
        if (locid >= 0) record->ClearColumn(locid);
        if (recid >= 0) record->ClearColumn(recid);
    }
}

// The register row's stamp as the database holds it now: counter -1 for an
// empty one, where the register has no such column yet or there is no row
// of the location (a save then finds none to raise and is refused).
TObjectLOCStamp LoadStamp(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID)
{
    TYDOBASDatabase& link = LinkOf(ADatabase);
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(AProjectID, AObjectID, params);
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")), false, sql,
                                paramSQL, QString(), condition, QStringLiteral("*"));
    // "*": an older register has no such column, and naming it would fail
    // the statement (on PostgreSQL the whole unit around it).
    QList<bool> present;
    TObjectLOCStamp stamp;
    // Only the first row counts; further rows are passed over, so the stamp never mixes values of
    // two rows.
    bool first = true;
    // The entries of present and of the texts follow the order of the names asked for: 0 is
    // CHGCOUNT, 1 is QUARVOGUID.
    link.ReadRowTexts(paramSQL, params, {QStringLiteral("CHGCOUNT"), QStringLiteral("QUARVOGUID")}, present,
                      [&](const QStringList& Texts) {
                          if (!first) return;
                          first = false;
                          // Needs both columns: a register that has just one of them still gives
                          // that one's value to the stamp, but Columns stays false.
                          stamp.Columns = present.value(0) && present.value(1);
                          const QString count = Texts.value(0).trimmed();
                          if (present.value(0) && !count.isEmpty()) {
                              // The count comes as text and goes through a double, so a server
                              // that writes "7.0" still gives 7. The range is tested before the
                              // cast, because casting a double outside the range of qint32 is
                              // undefined: "12" gives 12, while "-3", "3000000000" and text that
                              // is no number give 0.
                              const double value = count.toDouble();
                              stamp.ChangeCount =
                                  value >= 0 && value <= double(std::numeric_limits<qint32>::max())
                                      ? qint32(value)
                                      : 0;
                          }
                          if (present.value(1)) stamp.GUID = Texts.value(1).trimmed();
                      });
    return stamp;
}

}  // namespace

void TYClass_DBData_Object::InitRuntime()
{
    inherited::InitRuntime();
    FObjectsCache.reset();
    FDefinitionsCache.reset();
    // The stamp is renewed wherever the definitions cache is dropped or emptied, here, in
    // DoneRuntime and in ObjectTypeDefinitionsCache_Clear; keys handed out before no longer lead
    // to an entry then.
    FDefinitionsStamp = NewObjectTypeDefinitionsCacheStamp();
    FSharedTypeKeys.clear();
    FPreparedTypes.clear();
}

void TYClass_DBData_Object::DoneRuntime()
{
    // The objects go before the definitions, since an object loaded with shared definitions was
    // given a key into that cache. Both go before the inherited part, as they were created with
    // this object as their owner.
    FObjectsCache.reset();
    FDefinitionsCache.reset();
    FDefinitionsStamp = NewObjectTypeDefinitionsCacheStamp();
    FSharedTypeKeys.clear();
    FPreparedTypes.clear();
    inherited::DoneRuntime();
}

// Creates what is missing and leaves existing caches as they are, so a repeated call loses
// nothing. The definitions cache may already be there, because ObjectTypeDefinitionsCache_Add
// creates it on demand.
void TYClass_DBData_Object::InitQuarvoObjectsCache()
{
    if (!FDefinitionsCache) FDefinitionsCache = CreateRuntime<TYClass_ObjectTypeDefinitionsCache>(this);
    if (!FObjectsCache) {
        FObjectsCache = CreateRuntime<TYClass_QuarvoObjectsCache>(this);
        // The objects cache loads through this class; without a loader set it would have no way
        // from here to the database.
        FObjectsCache->Loader = this;
    }
}

void TYClass_DBData_Object::ObjectTypeDefinitionsCache_Clear()
{
    // The entries go but the cache object stays for later use. FPreparedTypes is left alone, since
    // it records the preparing done for the database's definitions, not the copies kept here.
    if (FDefinitionsCache) FDefinitionsCache->FreeAll();
    FDefinitionsStamp = NewObjectTypeDefinitionsCacheStamp();
    FSharedTypeKeys.clear();
}

// Gives the key of one cached copy of a type's definitions, which many objects can then use
// instead of a copy each. The copy is made on first use and again once the source, the type or the
// cache entry is no longer the one noted.
QString TYClass_DBData_Object::SharedObjectTypeKey(const TYClass_ObjectTypeDefinitions& ASource,
                                                   const QString& AObjectType)
{
    const TYClass_ObjectType* type = ASource.FindObjectType(AObjectType);
    // Creates an empty entry on first use, whose null source fails the test below. The reference
    // points into FSharedTypeKeys, so nothing between here and the assignment may insert into or
    // clear that container.
    TSharedTypeKey& shared = FSharedTypeKeys[AObjectType.toUpper()];
    // Addresses are compared, not contents: a type that was loaded anew lies in a new object and
    // gets a new copy. The look-up in the cache catches a key whose entry has gone in the
    // meantime.
    if (shared.Source == &ASource && shared.SourceType == type && ObjectTypeDefinitionsCache_Find(shared.Key))
        return shared.Key;
    // The copy an object of the database would make of the type, prepared
    // as such an object prepares it (the working structures of well
    // versions), so that sharing it changes nothing of it.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> copy = CreateRoot<TYClass_ObjectTypeDefinitions>();
    copy->AddObjectType(ASource, AObjectType, true);
    // If the type was not found in the source, the copy holds no type and there is nothing to
    // prepare; asking for type 0 would then reach past the end. The result of the preparing is
    // dropped on purpose.
    if (const TYClass_ObjectTypes* types = copy->ObjectTypes(); types->Count() > 0)
        (void)copy->Well_PrepareVersions(types->ObjectType(0)->Descriptor(), true);
    shared = {&ASource, type, ObjectTypeDefinitionsCache_Add(*copy, 0)};
    return shared.Key;
}

QString
TYClass_DBData_Object::ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                                      TObjectTypeDefinitionsCacheOptions)
{
    if (!FDefinitionsCache) FDefinitionsCache = CreateRuntime<TYClass_ObjectTypeDefinitionsCache>(this);
    return FDefinitionsCache->AddDifferentObjectTypeDefinitions(ADefinitions);
}

TYClass_ObjectTypeDefinitions*
TYClass_DBData_Object::ObjectTypeDefinitionsCache_Find(const QString& AKey) const
{
    // A look-up doesn't create the cache: before the first entry is added the answer is null, as
    // for an unknown key.
    return FDefinitionsCache ? FDefinitionsCache->FindObjectTypeDefinitions(AKey) : nullptr;
}

// A null database is refused before it is used as a reference. The object ID changes from unsigned
// to signed here, so it has to lie within the range of qint32, that is up to 2147483647.
void TYClass_DBData_Object::LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                                             const QString& AProjectID, quint32 AObjectID,
                                             const TLTO_TabSet& ALoadSet, const TLTO_TabSet& ASkipSet,
                                             TObjectLoadOptions AOptions, const QString& AUnitSystem)
{
    if (!ADatabase) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYClass_Database}"));
    OBJECT_LoadData(*ADatabase, AObject, AProjectID, qint32(AObjectID), ALoadSet, ASkipSet, AOptions,
                    AUnitSystem);
}

void TYClass_DBData_Object::OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                            const QString& AProjectID, qint32 AObjectID)
{
    // An empty load set stands for no restriction, not for nothing to load, and an empty skip set
    // leaves nothing out; see TablesToRead.
    OBJECT_LoadData(ADatabase, AObject, AProjectID, AObjectID, TLTO_TabSet(), TLTO_TabSet(), 0, QString());
}

void TYClass_DBData_Object::OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                            const QString& AProjectID, qint32 AObjectID,
                                            const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs)
{
    OBJECT_LoadData(ADatabase, AObject, AProjectID, AObjectID, ALoadTabs, ASkipTabs, 0, QString());
}

// The full form of the single load, which the shorter overloads and LoadQuarvoObject end in. An
// error in any step leaves through the handler below, and the object may then be partly filled, as
// nothing is rolled back here.
void TYClass_DBData_Object::OBJECT_LoadData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                            const QString& AProjectID, qint32 AObjectID,
                                            const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                            TObjectLoadOptions AOptions, const QString& AUnitSystem)
{
    const TWaitCursorScope wait;
    try {
        CheckLoadProcedure(ADatabase);
        // No counters were read beforehand, so the null pointer makes BeginObjectLoad take the
        // stamp from a freshly read register item or from the database.
        BeginObjectLoad(ADatabase, AObject, AProjectID, AObjectID, AOptions, AUnitSystem, nullptr);
        {
            // Reading the tables leaves the definitions as they are; the
            // unit-system steps below may change them.
            const TYClass_QuarvoObject::TStructureSearchScope search(AObject);
            // The result isn't looked at: an object without a single row is a valid, empty object
            // and not an error.
            ReadObjectTables(ADatabase, AObject, QStringLiteral("LOC_"), ASkipTabs, ALoadTabs);
        }
        FinishObjectLoad(ADatabase, AObject, ASkipTabs, AOptions, AUnitSystem);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 2014);
    }
}

// Loads many objects with few statements, in four steps: read the register rows or counters, begin
// each object and create its empty tables, fill these tables group by group, finish each object.
// The requests' objects must stay alive throughout, since the groups keep plain pointers to them
// and to their tables.
void TYClass_DBData_Object::OBJECT_LoadDataSet(TYClass_Database& ADatabase,
                                               const std::vector<TObjectLoadRequest>& ARequests,
                                               const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                               TObjectLoadOptions AOptions)
{
    const TWaitCursorScope wait;
    try {
        CheckLoadProcedure(ADatabase);
        TYDOBASDatabase& link = LinkOf(ADatabase);
        // The register rows of the objects not registered yet and the
        // change counters of the others, a batch of objects a statement: an
        // object not registered yet gets its item from its row, and every
        // object its counter as the row holds it now, read before any table
        // as a load of one object reads it.
        QHash<std::pair<QString, qint32>, TObjectLOCStamp> counts;
        {
            TYClass_ObjectRegistry* registry = ObjectRegistryOf(ADatabase);
            QMap<QString, QList<qint32>> rows, counters;
            QSet<std::pair<QString, qint32>> seen;
            for (const TObjectLoadRequest& r : ARequests) {
                // An object asked for twice is put into the statements once; both requests find
                // its counter in counts later.
                if (seen.contains({r.ProjectID, r.ObjectID})) continue;
                seen.insert({r.ProjectID, r.ObjectID});
                // An object in the registry needs its counter alone, the others their whole row.
                // Without a registry every object falls among the rows, and its counter still gets
                // into counts from there.
                const bool known = registry && registry->FindObjectLOCRegistryItem(r.ProjectID, r.ObjectID);
                (known ? counters : rows)[r.ProjectID].append(r.ObjectID);
            }
            // One call for each project, since the IDs are gathered by project: requests for P1/5,
            // P1/7 and P2/5 give one list with 5 and 7 and one with 5.
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                ADatabase.OBJECT_ReadLOCREGs(it.key(), it.value(), [&](const TObjectLOCRegistry& ARecord) {
                    // A row whose project reads otherwise than the one asked
                    // for is left to the load of its object.
                    if (ARecord.PRJ_ID != it.key()) return;
                    // A row without a stamp adds no entry, and BeginObjectLoad then falls back to
                    // the item or to a read of its own.
                    if (ARecord.Stamp)
                        counts.insert(std::pair<QString, qint32>(ARecord.PRJ_ID, ARecord.LOCID),
                                      *ARecord.Stamp);
                    // Tested again for each row, so that a second row of the same object doesn't
                    // add a second item.
                    if (registry && !registry->FindObjectLOCRegistryItem(ARecord.PRJ_ID, ARecord.LOCID))
                        registry->AddObjectLOCRegistryItem(ARecord);
                });
            for (auto it = counters.cbegin(); it != counters.cend(); ++it)
                ADatabase.OBJECT_ReadLOCREGStamps(
                    it.key(), it.value(), [&](qint32 AID, const TObjectLOCStamp& AStamp) {
                        counts.insert(std::pair<QString, qint32>(it.key(), AID), AStamp);
                    });
        }
        // The objects' tables of one structure (the objects of one shared
        // copy of a type's definitions have the same) and one order are read
        // together, a batch of objects a statement.
        struct TRowsGroup {
            QString ProjectID;
            // Borrowed from the object's definitions and compared by address. Objects that don't
            // share their definitions have structures of their own and so end up in groups with a
            // single object, which is correct but saves no statements.
            const TYClass_TableStructure* Structure = nullptr;
            QString Order;
            QList<qint32> IDs;
            // From the object's ID to the object and its still empty table. The table belongs to
            // the object; the ID is what brings each row read to its table.
            QHash<qint32, std::pair<TYClass_QuarvoObject*, TYClass_Table*>> Tables;
        };
        std::vector<TRowsGroup> groups;
        QSet<std::pair<QString, qint32>> loading;
        for (const TObjectLoadRequest& r : ARequests) {
            TYClass_QuarvoObject& object = *r.Object;
            // Runs for each request before any group is read, because the groups need the objects'
            // structures. A type or object that can't be prepared thus stops the set before the
            // grouped tables are read.
            BeginObjectLoad(ADatabase, object, r.ProjectID, r.ObjectID, AOptions, QString(), &counts);
            const TYClass_QuarvoObject::TStructureSearchScope search(object);
            const TTablesToRead read = TablesToRead(object, ASkipTabs, ALoadTabs);
            // What reads after the rows of the object's tables (class data,
            // the sequences' values), a single record, or the same object a
            // second time is read as a load of the object alone reads it.
            const std::pair<QString, qint32> key{object.ProjectID(), object.ObjectID()};
            if (read.DeferredValues || read.ClassData || object.Runtime.LoadSingleTableRecordID != 0 ||
                loading.contains(key)) {
                ReadObjectTables(ADatabase, object, QStringLiteral("LOC_"), ASkipTabs, ALoadTabs);
                continue;
            }
            // Noted because a group has one place for each ID: a second request for the same
            // object would push the first one's table out of Tables, and that table would stay
            // empty.
            loading.insert(key);
            for (const TYClass_TableStructure* s : read.Rows) {
                QString order;
                TYClass_Table* table =
                    NewStructureTable(ADatabase, object, *s, QStringLiteral("LOC_"), order);
                if (!table) continue;
                auto group = std::find_if(groups.begin(), groups.end(), [&](const TRowsGroup& g) {
                    return g.Structure == s && g.ProjectID == key.first && g.Order == order;
                });
                // The iterator that insert returns is the one to go on with, since a growing
                // vector moves its groups and makes earlier iterators invalid.
                if (group == groups.end()) group = groups.insert(groups.end(), {key.first, s, order, {}, {}});
                group->IDs.append(key.second);
                group->Tables.insert(key.second, {&object, table});
            }
        }
        for (TRowsGroup& g : groups) {
            const QString descriptor = g.Structure->StructureDescriptor();
            const bool geometry = g.Structure->GetDescription()->IsRUZAGeometryData();
            // Any table of the group will do, as they share one structure. There is at least one,
            // because a group is created just before its first table is put in.
            const TYClass_FieldDefs& fields = *g.Tables.cbegin()->second->FieldDefs();
            // The IDs are split, so that the condition of one statement, and the parameters it
            // binds, don't grow with the size of the set.
            for (const QList<qint32>& batch : link.SQL_ObjectIDBatches(g.IDs)) {
                QVariantMap params;
                const QString condition = link.SQL_GetObjectIDsCondition(g.ProjectID, batch, params);
                QString sql, paramSQL;
                // LOCID leads the order, so the rows of an object come together and within them in
                // the order its own load would use: an Order of "DEPTH" gives "LOCID, DEPTH".
                link.YDO_CreateSimpleSelect(
                    link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + descriptor), false, sql,
                    paramSQL, QStringLiteral("LOCID, ") + g.Order, condition,
                    geometry ? QStringLiteral("LOCID, RECID, GEOWKT") : QStringLiteral("*"));
                link.ReadTableContentSplit(paramSQL, params, fields, QStringLiteral("RECID"),
                                           QStringLiteral("LOCID"), [&](qint32 AKey) -> TYClass_Table* {
                                               // The LOCID of the row picks the table; an ID that
                                               // isn't in the group gives null.
                                               const auto found = g.Tables.constFind(AKey);
                                               return found == g.Tables.cend() ? nullptr : found->second;
                                           });
            }
            // Done after the last batch, when every row has been brought to its table by LOCID. As
            // in ReadStructureRows, a table without rows is removed and the others lose their key
            // values.
            for (auto it = g.Tables.cbegin(); it != g.Tables.cend(); ++it) {
                if (it->second->GetRecordCount() == 0)
                    it->first->TABLES_DeleteTable(descriptor);
                else
                    EmptyKeyColumns(*it->second);
            }
        }
        // Finishing waits until all groups are read, because the steps in it work on the complete
        // tables of an object. If a group fails, no object of the set is finished and the error
        // goes to the caller.
        for (const TObjectLoadRequest& r : ARequests)
            FinishObjectLoad(ADatabase, *r.Object, ASkipTabs, AOptions, QString());
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 2014);
    }
}

void TYClass_DBData_Object::CheckLoadProcedure(TYClass_Database& ADatabase)
{
    // The customer load procedure's tables, keys and types are not
    // known: loading such a database without its layer descriptions
    // would show objects that look complete and are not.
    if (LinkOf(ADatabase).LocLoadProc().compare(QLatin1String("KORUNE"), Qt::CaseInsensitive) == 0)
        throw EQuarvoError::CreateStr(QStringLiteral("iError: LocLoadProc=KORUNE is not supported"));
}

// Makes the object ready for its rows: finds its register item, prepares its type, brings in the
// defaults, sets up the object and notes its change stamp. The order matters, since each step uses
// what the one before it left in the database's definitions or registry.
void TYClass_DBData_Object::BeginObjectLoad(
    TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject, const QString& AProjectID, qint32 AObjectID,
    TObjectLoadOptions AOptions, const QString& AUnitSystem,
    const QHash<std::pair<QString, qint32>, TObjectLOCStamp>* ACountsRead)
{
    // An item this load reads itself carries the counter of the row it
    // read, before any table: the register is read once. A set load read
    // the counters of all its objects.
    const TYClass_ObjectRegistry* registry = ObjectRegistryOf(ADatabase);
    // Has to be asked before OBJECT_LOCRegistryItemNeeded, which may add the item; asked
    // afterwards, an item just read couldn't be told from an old one.
    const bool known = registry && registry->FindObjectLOCRegistryItem(AProjectID, AObjectID);
    TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(ADatabase, AProjectID, AObjectID);
    if (!item) throw EQuarvoError::CreateResFmt(2467, {AObjectID});
    // An item that was already registered may carry an old counter, so its stamp isn't used. Only
    // an item read by this very load hands its stamp on, and a counter from the set load takes its
    // place if there is one.
    std::optional<TObjectLOCStamp> countRead = known ? std::nullopt : item->StampAsRead;
    if (ACountsRead)
        if (const auto found = ACountsRead->constFind({AProjectID, AObjectID}); found != ACountsRead->cend())
            countRead = *found;
    if (!(AOptions & ObjectLoadOption(oblopt_ObjectTypePrepared))) {
        const bool once = AOptions & ObjectLoadOption(oblopt_PrepareObjectTypeOnce);
        // Just these two options change what OBJECT_PrepareLoadObjectType does, so they alone go
        // into the key with the type. A type "Bore" without either of them gives "BORE|0"; with
        // one of them set the number differs and the type is prepared again.
        const TObjectLoadOptions preparing = AOptions & (ObjectLoadOption(oblopt_LoadTabsDictionaries) |
                                                         ObjectLoadOption(oblopt_NoRegisterDictionaries));
        const QString prepared = item->ObjectType.toUpper() + QLatin1Char('|') + QString::number(preparing);
        if (!once || !FPreparedTypes.contains(prepared)) {
            // The key is noted after the preparing, so an error leaves the type open for the next
            // attempt. Without the once option the type is prepared for each load and nothing is
            // noted.
            OBJECT_PrepareLoadObjectType(ADatabase, item->ObjectType, AProjectID, AOptions);
            if (once) FPreparedTypes.insert(prepared);
        }
    }
    // Has to come before the object is set up, because the defaults are written into the fields of
    // the database's definitions, which the object gets its own from.
    if (!(AOptions & ObjectLoadOption(oblopt_WithoutGeneralDataDefaults)))
        LOCDEF_GetDefaults(ADatabase, item->ObjectType, AProjectID);
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    // Sharing is ruled out where the load goes on to convert units or remove parameter views:
    // those steps may change the definitions, and a change to a shared copy would reach the other
    // objects that use it.
    const bool share = (AOptions & ObjectLoadOption(oblopt_ShareObjectTypeDefinitions)) &&
                       AObject.HasParentDatabase() &&
                       !(AOptions & ObjectLoadOption(oblopt_RemoveParameterViews)) && AUnitSystem.isEmpty();
    if (share)
        AObject.RUNTIME_InitialisationLoadFromProjectShared(
            AProjectID, AObjectID, item->ObjectOpt, item->CreaDate, this,
            SharedObjectTypeKey(*definitions, item->ObjectType), true);
    else
        AObject.RUNTIME_InitialisationLoadFromProject(AProjectID, AObjectID, item->ObjectOpt, item->CreaDate,
                                                      item->ObjectType, *definitions, true);
    // The stamp comes from the database itself (the registry item may be
    // older), read before the tables: a save between the two reads makes
    // this object's save refused, never lost.
    const TObjectLOCStamp stamp = countRead ? *countRead : LoadStamp(ADatabase, AProjectID, AObjectID);
    AObject.Runtime.ChangeCount = stamp.ChangeCount;
    AObject.Runtime.RegisterGUID = stamp.GUID;
    AObject.Runtime.RegisterStampColumns = stamp.Columns;
}

// Completes an object whose rows are in place. Values are converted first, then locks are marked,
// and the temporary tables come last, so that they are built from the final values.
void TYClass_DBData_Object::FinishObjectLoad(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                             const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AOptions,
                                             const QString& AUnitSystem)
{
    {
        // The scope ends before the unit steps, which may change the definitions it relies on; a
        // second one is opened below once they are settled.
        const TYClass_QuarvoObject::TStructureSearchScope search(AObject);
        // With type 11 in the skip set the flag stays false, and OBJECT_CheckLoadDataSeqData reads
        // those values when they are first needed.
        AObject.Runtime.DataSeqDataLoaded = !ASkipTabs.test(11);
        AObject.TABLES_RemoveEmptyTables();
        // What was just read equals what is stored, so the tables must not count as changed, or a
        // save would write them all back.
        AObject.TABLES_ResetUpdateFlags();
    }
    if (!AUnitSystem.isEmpty()) {
        // The name is checked before anything is converted: an unknown unit system raises an error
        // and never leaves values half converted. An empty name skips the conversion.
        const TYClass_UnitSystemsHolder* systems = QuarvoUnitSystems();
        if (!systems || !systems->GetUnitSystems()->FindUnitSystem(AUnitSystem))
            throw EQuarvoError::CreateResFmt(8713, {AUnitSystem});
        AObject.UNITSYSTEM_ConvertValues(AUnitSystem);
    }
    if (AOptions & ObjectLoadOption(oblopt_RemoveParameterViews))
        AObject.UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    if (AOptions & ObjectLoadOption(oblopt_LockMeasurementPoints))
        OBJECT_MarkLockedINV(ADatabase, AObject, lim_OnLoad);
    const TYClass_QuarvoObject::TStructureSearchScope search(AObject);
    AObject.RUNTIME_PrepareTempTables();
    AObject.RUNTIME_SpecialInitsAfterLoad();
}

void TYClass_DBData_Object::OBJECT_PrepareLoadObjectType(TYClass_Database& ADatabase,
                                                         const QString& AObjectType,
                                                         const QString& AProjectID,
                                                         TObjectLoadOptions AOptions)
{
    // The register options are bit positions, so each is shifted into the mask. A type to be
    // loaded must exist; the other two bits are taken over from the load options.
    quint32 registerOptions = 1u << otrop_MustExist;
    if (AOptions & ObjectLoadOption(oblopt_LoadTabsDictionaries))
        registerOptions |= 1u << otrop_LoadTabsDictionaries;
    if (AOptions & ObjectLoadOption(oblopt_NoRegisterDictionaries))
        registerOptions |= 1u << otrop_WithoutLoadingDictionaries;
    OBJECT_PrepareLinkedObjectTypes(ADatabase, AObjectType, nullptr, registerOptions, 0, 0, AProjectID);
}

// Sorts the structures of the object's type into those read as rows, those whose values come later
// from blobs and class data. With an empty load set each type outside the skip set is taken; a
// load set of {11} leaves just type 11. It also marks the accepted types in LoadedTableTypes,
// whether rows are found for them or not.
TYClass_DBData_Object::TTablesToRead TYClass_DBData_Object::TablesToRead(TYClass_QuarvoObject& AObject,
                                                                         const TLTO_TabSet& ASkipTabs,
                                                                         const TLTO_TabSet& ALoadTabs)
{
    TTablesToRead read;
    const QString single = AObject.Runtime.LoadSingleTableDescriptor;
    const bool singleTable = !single.isEmpty() && single != QLatin1String("$-");
    const bool blobs = AObject.DATASEQ_HasBlobs();
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures()) {
        const int type = s->GetDescription()->Tab_Type();
        // Type 10 named in both sets is still read, against the usual rule that the skip set wins.
        const bool bothRegister = type == 10 && ALoadTabs.test(10) && ASkipTabs.test(10);
        // The sets are asked only about types below 256. Larger types can't be skipped by the skip
        // set, and the next test leaves them out as soon as the load set names anything.
        if (type < 256 && ASkipTabs.test(size_t(type)) && !bothRegister) continue;
        if (ALoadTabs.any() && (type >= 256 || !ALoadTabs.test(size_t(type)))) continue;
        if (singleTable && s->StructureDescriptor().compare(single, Qt::CaseInsensitive) != 0) continue;
        if (type < 256) AObject.Runtime.LoadedTableTypes.set(size_t(type));
        // Values kept as blobs wait until the type 10 register is in memory. The exception is a
        // load set with 11 together with a skip set with 10: then the rows of type 11 are read as
        // they are stored.
        if (type == 11 && blobs && !(ALoadTabs.test(11) && ASkipTabs.test(10))) {
            read.DeferredValues = true;
            continue;
        }
        if (s->GetDescription()->IsClassData()) {
            read.ClassData = true;
            continue;
        }
        read.Rows.push_back(s);
    }
    return read;
}

// Reads the chosen tables of one object from the pool given, "LOC_" for its data or "DEF_" for
// defaults. The result tells whether at least one table had rows; blobs and class data don't count
// towards it.
bool TYClass_DBData_Object::ReadObjectTables(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                             const QString& APool, const TLTO_TabSet& ASkipTabs,
                                             const TLTO_TabSet& ALoadTabs)
{
    TYDOBASDatabase& link = LinkOf(ADatabase);
    // The project ID and every value go in bound; the object ID is an integer.
    QVariantMap params;
    QString condition = link.SQL_GetObjectIDCondition(AObject.ProjectID(), AObject.ObjectID(), params);
    // Narrows the shared condition to one record. The number is bound like the other values and
    // applies to each table read below with this condition.
    if (AObject.Runtime.LoadSingleTableRecordID != 0) {
        condition += QStringLiteral(" AND (RECID = :RECID)");
        params.insert(QStringLiteral("RECID"), AObject.Runtime.LoadSingleTableRecordID);
    }
    const TTablesToRead read = TablesToRead(AObject, ASkipTabs, ALoadTabs);
    bool found = false;
    // The |= calls ReadStructureRows for every structure; a || would stop reading at the first
    // table that has rows.
    for (const TYClass_TableStructure* s : read.Rows)
        found |= ReadStructureRows(ADatabase, AObject, *s, APool, condition, params);
    // Comes after the rows, because the blobs are looked up by the numbers in the register table
    // just read.
    if (read.DeferredValues) ReadDataSequenceBlobs(ADatabase, AObject);
    if (read.ClassData)
        for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures())
            if (s->GetDescription()->IsClassData())
                ReadClassData(ADatabase, AObject, *s, APool, condition, params);
    return found;
}

// Replaces the object's table of this structure by an empty one and works out the order its rows
// are to be read in. Null means that the database keeps no default fields for the structure; the
// object's present table is then left as it was.
TYClass_Table* TYClass_DBData_Object::NewStructureTable(TYClass_Database& ADatabase,
                                                        TYClass_QuarvoObject& AObject,
                                                        const TYClass_TableStructure& AStructure,
                                                        const QString& APool, QString& AOrder)
{
    const QString descriptor = AStructure.StructureDescriptor();
    const bool defaults = APool == QLatin1String("DEF_");
    // Defaults are kept only in the fields of the default tables, which the
    // database layer gives the database's own structures.
    const TYClass_FieldDefs* defaultFields = nullptr;
    if (defaults) {
        auto* own = ObjectTypeDefinitionsOf(ADatabase);
        const TYClass_TableStructure* stored = own ? own->FindDefinitionsCoreStructure(descriptor) : nullptr;
        defaultFields = stored ? stored->DefaultTableFieldDefs() : nullptr;
        if (!defaultFields) return nullptr;
    }
    // A geometry table is read for its shape text only; its other columns
    // belong to the GIS side.
    const bool geometry = AStructure.GetDescription()->IsRUZAGeometryData();
    // The type's own order comes first, then the sort fields or DEPTH from ReadSortOrder. A
    // geometry table goes by RECID, which is among the few columns selected for it.
    AOrder = geometry ? QStringLiteral("RECID")
                      : AObject.QuarvoObjectDefinitions()->GetObjectTypeVarsSQLOrder(
                            AObject.ObjectDescriptor(), descriptor);
    if (AOrder.isEmpty()) AOrder = ReadSortOrder(AStructure, defaultFields);
    // The old table goes before the new one is created, so that reading an object again doesn't
    // add its rows a second time.
    AObject.TABLES_DeleteTable(descriptor);
    TYClass_Table* table = AObject.TABLES_CreateObjectTable(AStructure);
    // The table's field list is cut down to the default fields, and rows reach fields by name, so
    // columns outside that list are left out.
    if (defaultFields && table->TableStructure())
        table->TableStructure()->GetFieldDefs()->AssignClass(defaultFields);
    return table;
}

// Reads the rows of one structure for one object and returns whether there were any. The condition
// and its parameters come from the caller, so that one pair serves all tables of the object.
bool TYClass_DBData_Object::ReadStructureRows(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                              const TYClass_TableStructure& AStructure, const QString& APool,
                                              const QString& ACondition, const QVariantMap& AParams)
{
    TYDOBASDatabase& link = LinkOf(ADatabase);
    const QString descriptor = AStructure.StructureDescriptor();
    QString order;
    TYClass_Table* table = NewStructureTable(ADatabase, AObject, AStructure, APool, order);
    if (!table) return false;
    // The rows are one object's: an order by its ID (a table without a depth
    // or read-sort field) orders nothing, and it led SQLite to the index of
    // the project's ID, a read of every row of the project for each object.
    if (order.trimmed().compare(QLatin1String("LOCID"), Qt::CaseInsensitive) == 0) order.clear();
    const bool geometry = AStructure.GetDescription()->IsRUZAGeometryData();
    // The statement with its placeholders: the form with literals in place
    // of the values would be made for every table of every load and read by
    // nobody.
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(link.YDO_GetSchemaPrefixTabName(APool + descriptor), false, sql, paramSQL,
                                order, ACondition,
                                geometry ? QStringLiteral("LOCID, RECID, GEOWKT") : QStringLiteral("*"));
    // Result columns go to the fields by name: PRJ_ID, which the structure
    // does not hold, is left out of the rows.
    const int rows = link.ReadTableContentRecID(paramSQL, *table, 0, QStringLiteral("RECID"), AParams);
    // A table without rows is removed again, so that the object holds no empty table for it.
    if (rows == 0) {
        AObject.TABLES_DeleteTable(descriptor);
        return false;
    }
    EmptyKeyColumns(*table);
    return true;
}

// Reads the class data of a structure, which is one zipped stream in YCLASSDATA instead of rows.
// The object's present table stays untouched if nothing is stored.
void TYClass_DBData_Object::ReadClassData(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                          const TYClass_TableStructure& AStructure, const QString& APool,
                                          const QString& ACondition, const QVariantMap& AParams)
{
    TYDOBASDatabase& link = LinkOf(ADatabase);
    const QString descriptor = AStructure.StructureDescriptor();
    QString sql, paramSQL;
    link.YDO_CreateSimpleSelect(link.YDO_GetSchemaPrefixTabName(APool + descriptor), false, sql, paramSQL,
                                QString(), ACondition, AParams, QStringLiteral("YCLASSDATA"));
    TQuarvoStream stream;
    link.YDO_GetBlobData(paramSQL, AParams, stream);
    if (stream.Size() == 0) return;
    AObject.TABLES_DeleteTable(descriptor);
    TYClass_Table* table = AObject.TABLES_CreateObjectTable(AStructure);
    // A class not registered yet keeps no class data in memory: its table
    // goes again, so that nothing of it is written back.
    if (table->EmptyTableClassData()) {
        AObject.TABLES_DeleteTable(descriptor);
        return;
    }
    UnzipStreamInPlace(stream);
    // Reading starts at the stream's current position, so it has to be set back to the start after
    // unzipping, or the readers below could begin at the end.
    stream.SetPosition(0);
    TY_Quarvo* data = table->GetTableClassData();
    // Tables of type 37 have a stream format of their own, the others are read as XML. Whatever
    // writes these streams has to make the same distinction.
    if (AStructure.GetDescription()->Tab_Type() == 37)
        data->LoadQuarvoClassFromStream(stream);
    else
        data->LoadFromClassXMLStream(stream);
    // Called once the data is complete, so that the class can work on its loaded values.
    data->GObjectClassData_AfterLoad();
}

// Fills the type 11 table with one blob for each record of the type 10 register, which must be in
// memory already. Without a register the values table is left empty.
void TYClass_DBData_Object::ReadDataSequenceBlobs(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject)
{
    const TYClass_Table* reg = AObject.TABLES_FindTableByType(10);
    TYClass_Table* values = AObject.TABLES_TableNeeded(11);
    if (!values) return;
    // Cleared first, even if there is no register, so that values of an earlier read neither
    // remain nor appear twice.
    values->ClearRecords();
    if (!reg) return;
    const QString registerDesc = reg->TableDescriptor();
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        // The number linking register and values is a data field, field 2. RECID can't serve for
        // it, since EmptyKeyColumns has emptied it by now.
        const qint32 id = reg->GetRecord(i)->GetValueInt(2);
        QString blob;
        ADatabase.OBJECT_ReadDataSequenceBlob(AObject.ProjectID(), AObject.ObjectID(), blob, registerDesc,
                                              id);
        values->AddDataSequenceBlobString(id, blob);
    }
}

// Fetches the data sequence values that a load with type 11 in its skip set left out. Once they
// are there the call does nothing, so values changed in memory aren't read over.
void TYClass_DBData_Object::OBJECT_CheckLoadDataSeqData(TYClass_Database& ADatabase,
                                                        TYClass_QuarvoObject& AObject)
{
    if (AObject.Runtime.DataSeqDataLoaded) return;
    const TQuarvoActionScope progress(true, 2364, 2, 0);
    if (IQuarvoActionWindow* window = QuarvoActionWindow())
        window->SetActionTxt(GetResString(2171) + QStringLiteral("..."));
    TLTO_TabSet load;
    // With just type 11 asked for, the register isn't read again: blobs are looked up by the type
    // 10 table in memory, and values stored as rows are read directly.
    load.set(11);
    ReadObjectTables(ADatabase, AObject, QStringLiteral("LOC_"), TLTO_TabSet(), load);
    // Only the table just read is reset; changes pending in the object's other tables keep their
    // flags and are still saved.
    if (TYClass_Table* values = AObject.TABLES_FindTableByType(11))
        values->STATE_ResetUpdateFlags(AObject.WELL_HasVersions(), AObject.DATASEQ_HasBlobs());
    AObject.TTABS_CreateTempTableSet(CatT_DataSequence);
    // Set last, so that an error on the way leaves the flag false and the next call tries again.
    AObject.Runtime.DataSeqDataLoaded = true;
}

// Overwrites the first record of each general data table with the stored values, changes made in
// memory included. The record object itself stays, so pointers to it remain usable; tables that
// are missing or empty in memory are passed over.
void TYClass_DBData_Object::OBJECT_RefreshGeneralDataFromDatabase(TYClass_Database& ADatabase,
                                                                  TYClass_QuarvoObject& AObject)
{
    const TWaitCursorScope wait;
    TYDOBASDatabase& link = LinkOf(ADatabase);
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(AObject.ProjectID(), AObject.ObjectID(), params);
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures(1)) {
        TYClass_Table* table = AObject.TABLES_FindTable(s->StructureDescriptor());
        if (!table || table->GetRecordCount() == 0) continue;
        // Read into a separate table of the same structure first, so that the object's record is
        // touched only when a stored row was found.
        QuarvoPtr<TYClass_Table> fresh = CreateRoot<TYClass_Table>();
        fresh->TableStructure()->AssignClass(s);
        QString sql, paramSQL;
        link.YDO_CreateSimpleSelect(
            link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + s->StructureDescriptor()), false, sql,
            paramSQL, QString(), condition, params, QStringLiteral("*"));
        // Without a stored row the values in memory are kept.
        if (link.ReadTableContent(paramSQL, params, *fresh, 0) == 0) continue;
        EmptyKeyColumns(*fresh);
        table->GetRecord(0)->AssignValues(fresh->GetRecord(0));
    }
}

// Reads the stored defaults of a type into the object passed in, which serves as a mere container
// for them. False stands for no rows as well as for an error, and LOCDEF_GetDefaults treats both
// alike.
bool TYClass_DBData_Object::LOCDEF_LoadDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                                                const QString& AObjectDescriptor,
                                                TYClass_QuarvoObject& AObject)
{
    try {
        auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
        if (!definitions || !definitions->FindObjectType(AObjectDescriptor)) return false;
        QString key = AProjectID;
        // Where the database has unique location IDs, the defaults are kept by user and not by
        // project. A missing user name is replaced by a fixed key, so that there is always one to
        // read by.
        if (LinkOf(ADatabase).GetUniqueLocationID()) {
            key = GetWindowsUserNameUpper();
            if (key.isEmpty()) key = QStringLiteral("000000");
        }
        // The defaults rows are found by this key and the fixed object number 9999, as
        // ReadObjectTables builds its condition from the object's own IDs.
        AObject.RUNTIME_Initialisation(key, 9999, AObjectDescriptor, *definitions);
        TLTO_TabSet general;
        general.set(1);
        const bool found =
            ReadObjectTables(ADatabase, AObject, QStringLiteral("DEF_"), TLTO_TabSet(), general);
        AObject.TABLES_ResetUpdateFlags();
        AObject.RUNTIME_PrepareTempTables();
        return found;
    } catch (const std::exception&) {
        return false;
    }
}

// Copies the values of the first record of each general data table into the matching fields of the
// database's definitions as their defaults, where objects set up later find them.
void TYClass_DBData_Object::LOCDEF_SetDefaults(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject)
{
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    if (!definitions) return;
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures(1)) {
        const TYClass_Table* table = AObject.TABLES_FindTable(s->StructureDescriptor());
        TYClass_TableStructure* target = definitions->FindDefinitionsCoreStructure(s->StructureDescriptor());
        // The first two fields are keys, so a structure with no more than two has no value to pass
        // on.
        if (!table || table->GetRecordCount() == 0 || !target || s->GetFieldDefs()->Count() <= 2) continue;
        const TYClass_Record* record = table->GetRecord(0);
        TYClass_FieldDefs* fields = target->GetFieldDefs();
        // Starts behind the two keys: of five fields, 2, 3 and 4 are copied. Fields are matched by
        // name, as their positions in the two structures may differ, and a name the definitions
        // lack is passed over.
        for (int i = 2; i < table->FieldDefs()->Count(); ++i) {
            TYClass_FieldDef* field = fields->FindFieldDef(table->FieldDefs()->GetFieldName(i));
            if (field) field->SetField_Def(record->GetValue(i));
        }
    }
}

// Brings the defaults of a type into the database's definitions, one time for each change of
// project. Loads for P1, P1, P2 and P1 again read them at the first, third and fourth call, since
// the definitions hold the defaults of one project at a time.
void TYClass_DBData_Object::LOCDEF_GetDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor,
                                               const QString& AProjectID)
{
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    auto* registry = ObjectRegistryOf(ADatabase);
    if (!definitions || !registry || !definitions->FindObjectType(AObjectDescriptor)) return;
    // For a type not noted yet, value() gives an empty string, which would equal an empty project
    // ID; contains() tells the two cases apart.
    if (registry->LastLoadedDefaultsIDs.value(AObjectDescriptor) == AProjectID &&
        registry->LastLoadedDefaultsIDs.contains(AObjectDescriptor))
        return;
    // Noted before the reading, so that a project without usable defaults doesn't cost another
    // attempt with each object loaded.
    registry->LastLoadedDefaultsIDs.insert(AObjectDescriptor, AProjectID);
    if (LOCDEF_TakeDefaultsFromOtherType(ADatabase, AObjectDescriptor, AProjectID)) return;
    QuarvoPtr<TYClass_QuarvoObject> defaults = TYClass_QuarvoObject::Database_Create(&ADatabase);
    // If nothing could be read, the general defaults go back to the global definitions; otherwise
    // those of the project loaded before would remain in force.
    if (LOCDEF_LoadDefaults(ADatabase, AProjectID, AObjectDescriptor, *defaults))
        LOCDEF_SetDefaults(ADatabase, *defaults);
    else if (const TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions())
        definitions->ResetGeneralDataDefaults(*global);
}

// For callers that need the defaults without loading an object. The type is prepared first,
// because LOCDEF_GetDefaults writes into its fields and doesn't prepare it itself.
void TYClass_DBData_Object::LOCDEF_NeedDefaults(TYClass_Database& ADatabase, const QString& AObjectDescriptor,
                                                const QString& AProjectID)
{
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    if (!definitions || !definitions->FindObjectType(AObjectDescriptor)) return;
    OBJECT_PrepareLinkedObjectTypes(ADatabase, AObjectDescriptor, nullptr, 0, 0, 0, AProjectID);
    LOCDEF_GetDefaults(ADatabase, AObjectDescriptor, AProjectID);
}

// Sets the lock type of records whose number has measurements or documents in the database. On
// load this covers the tables of types 6 and 9, at runtime the piezometer tables too.
void TYClass_DBData_Object::OBJECT_MarkLockedINV(TYClass_Database& ADatabase, TYClass_QuarvoObject& AObject,
                                                 TPJO_LockInvMode AMode)
{
    QStringList measured;
    ADatabase.INFO_ObjectDetailsINVIDs(AObject.ProjectID(), AObject.ObjectID(), measured);
    QList<qint32> documents;
    ADatabase.INFO_ObjectDetailsADCIDs(AObject.ProjectID(), AObject.ObjectID(), documents);
    // Record values are compared as text, so the document numbers are turned into text once, ahead
    // of the walk over the records.
    QStringList documentTexts;
    for (qint32 id : documents)
        documentTexts.append(QString::number(id));
    // Measurements go before documents: a value "17" found in both lists gives
    // rlockt_HasMeasurements. The match is exact, so "017" doesn't meet 17, and an empty value
    // never locks.
    auto lockOf = [&](const QString& value) {
        if (value.isEmpty()) return rlockt_None;
        if (measured.contains(value)) return rlockt_HasMeasurements;
        if (documentTexts.contains(value)) return rlockt_HasDocuments;
        return rlockt_None;
    };
    // Writes a lock type to every record, rlockt_None included, so a repeated call also releases
    // records whose measurements or documents are gone. A missing table or field is passed over.
    auto mark = [&](TYClass_Table* table, int field) {
        if (!table || field < 0) return;
        for (int i = 0; i < table->GetRecordCount(); ++i)
            table->GetRecord(i)->RecordLockType = lockOf(table->GetRecord(i)->GetValue(field));
    };
    if (TYClass_Table* pipes = AObject.TABLES_FindTableByType(6))
        mark(pipes, pipes->FindFieldIndex(QStringLiteral("INVID")));
    mark(AObject.TABLES_FindTableByType(9), 2);
    if (AMode == lim_OnRuntime)
        for (TYClass_Table* table : AObject.CATTABS_CategorieTables(CatT_Piezometer))
            mark(table, table->FindFieldIndex(QStringLiteral("INVID")));
}
