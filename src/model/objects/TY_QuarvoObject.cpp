/*
 * Carries a data object through its life: creation, finding the definitions that describe its
 * tables, preparing it for work, and reading it from current or older streams. The definitions are
 * either the object's own or shared ones, reached through a cache holder and the key kept in the
 * params; own ones win. Structure lookups are sped up by an index and a memo that point into the
 * definitions, so both are dropped when definitions are replaced. The RUNTIME_ initialisers set
 * the IDs, then the definitions, then the working structures and tables, and the INVID last.
 * Failures inside the object are raised as short codes.
 */
#include "model/objects/TY_QuarvoObject.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_LocTypes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/Quarvo_LegacyObjectTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDate>

#include <atomic>

QUARVO_CLASS_IMPL(TYClass_QuarvoObject)
QUARVO_ITEMS_IMPL(TYClass_QuarvoObject)

namespace {

// Internal errors are no user messages: their text is a code.
[[noreturn]] void RaiseObjectInternalError(const char* Code)
{
    throw EPlatformError(QString::fromLatin1(Code));
}

}  // namespace

// ---- Enumerable views -------------------------------------------------------------------------

bool TObjectTablesEnumerator::MoveNext()
{
    // Without a table set the loop ends at once. Otherwise the count is asked again on each step,
    // so a table appended during the loop is still visited.
    if (!FTables) return false;
    return ++FIndex < FTables->Count();
}

TYClass_Table* TObjectTablesEnumerator::Current() const
{
    // Gives null before the first MoveNext and after the last one. With two tables only the
    // indexes 0 and 1 yield a table.
    return FTables && FIndex >= 0 && FIndex < FTables->Count() ? FTables->Table(FIndex) : nullptr;
}

TObjectDataTablesEnumerator TObjectDataTables::GetEnumerator() const
{
    return TObjectDataTablesEnumerator(FObject->DataTables());
}

TObjectDetailTablesEnumerator TObjectDetailTables::GetEnumerator() const
{
    return TObjectDetailTablesEnumerator(FObject->CategorieTables(Category));
}

// ---- Layout and run time ------------------------------------------------------------------------

void TYClass_QuarvoObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Brings the runtime part to its starting state. No design profile table is due yet, so
// EditDesignProfileTable answers null until one of the RUNTIME_ methods has prepared the object.
void TYClass_QuarvoObject::InitRuntime()
{
    inherited::InitRuntime();
    FObjectDataTables = std::make_unique<TObjectDataTables>(this);
    FObjectDetailTables = std::make_unique<TObjectDetailTables>(this);
    FHolderRef.reset();
    FEditDesignProfileTable.reset();
    FEditDesignProfileTableDue = false;
    for (auto& set : FCategorieTables)
        set.reset();
    FStructureIndex.reset();
    // The empty memory has no cache in it and so cannot match one that is found later; the first
    // search always asks the cache.
    FSharedDefinitions = TSharedDefinitions();
    InitRuntimeFields();
}

void TYClass_QuarvoObject::InitRuntimeFields()
{
    // Assigning a fresh value resets all members together, so a member added to TRuntime needs no
    // line of its own here.
    Runtime = TRuntime();
}

// The reverse of InitRuntime: what this class made goes first, while the inherited part is still
// there.
void TYClass_QuarvoObject::DoneRuntime()
{
    FObjectDataTables.reset();
    FObjectDetailTables.reset();
    for (auto& set : FCategorieTables)
        set.reset();
    FEditDesignProfileTable.reset();
    FHolderRef.reset();
    inherited::DoneRuntime();
}

void TYClass_QuarvoObject::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2000;
    Idf = QuarvoStmIdf(u"Quarvo20-LOCOBJ");
}

void TYClass_QuarvoObject::TreeViewUI_CreateChildNodes()
{
    TYClass_Tables* tables = DataTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (TYClass_Table* table = tables->Table(i)) TreeViewUI_AddChildNode(table, tables);
}

// ---- Creation kinds -------------------------------------------------------------------------------

QuarvoPtr<TYClass_QuarvoObject> TYClass_QuarvoObject::Database_Create(TYClass_Database* AParentDatabase)
{
    return CreateRuntime<TYClass_QuarvoObject>(AParentDatabase);
}

QuarvoPtr<TYClass_QuarvoObject> TYClass_QuarvoObject::Graphic_Create(TY_Quarvo* AParentGraphic)
{
    return CreateRuntime<TYClass_QuarvoObject>(AParentGraphic);
}

QuarvoPtr<TYClass_QuarvoObject> TYClass_QuarvoObject::TranslateSysVars_Create()
{
    QuarvoPtr<TYClass_QuarvoObject> object = CreateRuntime<TYClass_QuarvoObject>();
    // A throwaway set with the one type %SYSLTPG. It only serves as the source: the initialisation
    // adds the type to the object's own definitions, so the set may go when the function returns.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> local = CreateLocal<TYClass_ObjectTypeDefinitions>();
    const QString descriptor = QStringLiteral("%SYSLTPG");
    auto* type = local->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(descriptor);
    type->DisplayName_LocalizeStrings()->SetupNew(descriptor);
    type->SetOptions(1);
    // Has to come before the initialisation, so that the variables are already in the type when it
    // is taken over.
    type->AddRuntimeObjectTypeVars();
    object->RUNTIME_Initialisation(*local, descriptor);
    return object;
}

QuarvoPtr<TYClass_QuarvoObject> TYClass_QuarvoObject::Empty_Create()
{
    return CreateRuntime<TYClass_QuarvoObject>();
}

// ---- Definitions ------------------------------------------------------------------------------------

TY_Quarvo* TYClass_QuarvoObject::ObjectTypeDefinitionsCacheHolder() const
{
    // An empty collection counts as no holder, just as a missing one does.
    return FHolderRef && FHolderRef->Count() > 0 ? FHolderRef->AtQuarvo(0) : nullptr;
}

void TYClass_QuarvoObject::SetObjectTypeDefinitionsCacheHolder(TY_Quarvo* AHolder)
{
    // The old reference goes first, so passing null simply removes the holder. A new holder is not
    // stored directly but as the single entry of a small collection, read back at index 0.
    FHolderRef.reset();
    if (!AHolder) return;
    FHolderRef = CreateRuntime<TY_Quarvo>();
    FHolderRef->AddToCollector(AHolder);
}

IQuarvoObjectTypeDefinitionsCache* TYClass_QuarvoObject::FindDefinitionsCache() const
{
    const TY_Quarvo* start = ObjectTypeDefinitionsCacheHolder();
    // Without a holder the search starts at this object, and the second argument then leaves the
    // object itself out as a possible owner.
    if (!start) start = this;
    // The holder itself may be the owner of the cache.
    return FDefinitionsCacheWay.Find(start, start != this);
}

// Counts up before returning, so the first stamp is 1 and 0 is never handed out;
// FindSharedDefinitions can take 0 to mean that nothing may be remembered. The atomic counter
// keeps stamps distinct between threads.
quint64 NewObjectTypeDefinitionsCacheStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

TYClass_ObjectTypeDefinitions* TYClass_QuarvoObject::FindSharedDefinitions() const
{
    const QString key = Params()->ObjectTypeDefinitionsCacheGUID();
    if (key.isEmpty()) return nullptr;
    IQuarvoObjectTypeDefinitionsCache* cache = FindDefinitionsCache();
    if (!cache) return nullptr;
    // Asked for every descriptor and structure of a shared object: what was
    // found stays while the owner's stamp does.
    const quint64 stamp = cache->ObjectTypeDefinitionsCache_Stamp();
    // Cache, stamp and key must all agree before the remembered answer is used. A stamp of 0 never
    // passes, so such a cache is asked every time.
    if (stamp != 0 && FSharedDefinitions.Cache == cache && FSharedDefinitions.Stamp == stamp &&
        FSharedDefinitions.Key == key)
        return FSharedDefinitions.Definitions;
    TYClass_ObjectTypeDefinitions* found = cache->ObjectTypeDefinitionsCache_Find(key);
    // A miss is remembered too. After it, null stays the answer for this key until the cache takes
    // a new stamp, even if the definitions were added in the meantime.
    FSharedDefinitions = {cache, stamp, key, found};
    return found;
}

// Never returns null: with neither own nor shared definitions it raises IQO1. Callers here
// therefore use the result unchecked, and code that must cope without definitions asks
// OwnDefinitions and FindSharedDefinitions first.
TYClass_ObjectTypeDefinitions* TYClass_QuarvoObject::QuarvoObjectDefinitions() const
{
    if (TYClass_ObjectTypeDefinitions* own = OwnDefinitions()) return own;
    if (TYClass_ObjectTypeDefinitions* shared = FindSharedDefinitions()) return shared;
    RaiseObjectInternalError("IQO1");
}

void TYClass_QuarvoObject::ClearObjectTypeDefinitionsInstance()
{
    // The index and the memo hold plain pointers to structures inside the definitions, so both
    // must be dropped before those are freed. Slot 2 is where the definitions are kept.
    FStructureIndex.reset();
    DropTypeStructureMemo();
    FreeObject(quint8(2));
}

// Turns own definitions into shared ones. An object without its own is left as it is, so a second
// call does nothing.
void TYClass_QuarvoObject::ShareObjectTypeDefinitions(TY_Quarvo* AHolder)
{
    TYClass_ObjectTypeDefinitions* own = OwnDefinitions();
    if (!own) return;
    SetObjectTypeDefinitionsCacheHolder(AHolder);
    IQuarvoObjectTypeDefinitionsCache* cache = FindDefinitionsCache();
    if (!cache) {
        // The own definitions have not been touched yet. With the holder taken back the object is
        // left without one and works on with its own set.
        SetObjectTypeDefinitionsCacheHolder(nullptr);
        RaiseObjectInternalError("IQO2");
    }
    // The cache gets the definitions and gives back the key they are found by. This must happen
    // before they are cleared below, and the clearing before the tables are handled, because own
    // definitions would hide the shared ones from CacheDataTableStructures.
    Params()->SetObjectTypeDefinitionsCacheGUID(cache->ObjectTypeDefinitionsCache_Add(*own, 0));
    ClearObjectTypeDefinitionsInstance();
    CacheDataTableStructures();
}

// Lets tables drop their own structure where the shared definitions describe the same descriptor,
// and puts the descriptor links of the others in order. While the object has own definitions
// nothing counts as shared and no structure is dropped.
void TYClass_QuarvoObject::CacheDataTableStructures()
{
    const TYClass_ObjectTypeDefinitions* shared = OwnDefinitions() ? nullptr : FindSharedDefinitions();
    const QString type = shared ? ObjectDescriptor() : QString();
    auto cacheOne = [&](TYClass_Table* table) {
        if (!table) return;
        // Read before the structure is cleared. From then on the data descriptor is what ties the
        // table to its shared structure.
        const QString descriptor = table->TableDescriptor();
        if (shared && shared->FindObjectTypeDataStructure(type, descriptor)) {
            table->SetDataDescriptor(descriptor);
            table->ClearTableStructureInstance();
        } else if (table->TableStructure()) {
            // A table that keeps its own structure keeps its own descriptor only.
            if (table->DataDescriptor() == table->StructureDescriptor()) table->SetDataDescriptor(QString());
        }
    };
    for (TYClass_Table* table : ObjectDataTables())
        cacheOne(table);
    // The working tables follow the same rule as the data tables. Categories for which no set was
    // made are passed over, and none is created here.
    for (int c = 0; c < kCategorieTableTypeCount; ++c)
        if (TYClass_Tables* set = FCategorieTables[size_t(c)].get())
            for (int i = 0; i < set->Count(); ++i)
                cacheOne(set->Table(i));
}

// The object works with the first type of its definitions, whatever follows it. Without a type the
// result is null and ObjectDescriptor becomes empty, but without definitions the call raises IQO1.
TYClass_ObjectType* TYClass_QuarvoObject::ObjectType() const
{
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectDefinitions();
    const TYClass_ObjectTypes* types = defs->ObjectTypes();
    return types->Count() > 0 ? types->ObjectType(0) : nullptr;
}

QString TYClass_QuarvoObject::ObjectDescriptor() const
{
    const TYClass_ObjectType* type = ObjectType();
    return type ? type->Descriptor() : QString();
}

QString TYClass_QuarvoObject::ObjectTypeNameUILocalized() const
{
    const TYClass_ObjectType* type = ObjectType();
    return type ? type->DisplayNameCLDefault() : QString();
}

QString TYClass_QuarvoObject::ObjectTypeNameIPLocalized() const
{
    const TYClass_ObjectType* type = ObjectType();
    return type ? QuarvoObjectDefinitions()->ObjectTypeDisplayNameIPLocalized(*type) : QString();
}

qint32 TYClass_QuarvoObject::ObjectID() const
{
    // Stored as a 32-bit word; location IDs are 0 to 9999.
    return qint32(Params()->LocationID());
}

QString TYClass_QuarvoObject::ProjectID() const
{
    return Params()->ProjectID();
}

bool TYClass_QuarvoObject::IsSEP3() const
{
    return ObjectDescriptor().compare(QLatin1String("KELDSEP3"), Qt::CaseInsensitive) == 0;
}

TObjectLinkType TYClass_QuarvoObject::ObjectLinkType() const
{
    // Structures of type 12 are asked first and win: a type that has both 12 and 14 counts as
    // ltLocLinked.
    if (!ObjectTypeDataStructures(12).IsEmpty()) return ltLocLinked;
    if (!ObjectTypeDataStructures(14).IsEmpty()) return ltPrbLinked;
    return ltNotLinked;
}

TObjectTypeDataStructures TYClass_QuarvoObject::ObjectTypeCoreStructures(int ATableType) const
{
    return QuarvoObjectDefinitions()->ObjectTypeCoreStructures(ObjectDescriptor(), ATableType);
}

// Three ways to one answer: the shared index, the memo of a running load, or the full walk. A type
// below 0 must not go to the index, since StructureIndexFor fills itself by this very call and
// would run in a circle. A table type nobody uses gives an empty list.
TObjectTypeDataStructures TYClass_QuarvoObject::ObjectTypeDataStructures(int ATableType) const
{
    // Shared definitions give the same list from their index; every type
    // (below 0) is the walk the index is built from.
    if (const TStructureIndex* index = ATableType >= 0 ? SharedStructureIndex() : nullptr)
        return TObjectTypeDataStructures(index->ByTableType.value(ATableType));
    // Inside a load the type's structures are grouped once (own definitions
    // too).
    if (const TTypeStructureMemo* memo = TypeStructureMemo()) {
        if (ATableType < 0) return TObjectTypeDataStructures(memo->All);
        return TObjectTypeDataStructures(memo->ByType.value(ATableType));
    }
    return QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), ATableType);
}

qint32 TYClass_QuarvoObject::GetLanguageID() const
{
    // The condition joins both searches before the question mark. An object with no definitions at
    // all answers 0 here without looking for a structure.
    const TYClass_TableStructure* general =
        OwnDefinitions() || FindSharedDefinitions() ? TABLES_FindGenDataStructure() : nullptr;
    return general ? general->GetDescription()->Tab_Language() : 0;
}

// ---- IQuarvoObject ----------------------------------------------------------------------------------

const TYClass_QuarvoObject::TStructureIndex&
TYClass_QuarvoObject::StructureIndexFor(const TYClass_ObjectTypeDefinitions* ADefinitions,
                                        const QString& AKey) const
{
    // The fast path compares definitions and key but no stamp. That is why RUNTIME_PrepareRest and
    // ClearObjectTypeDefinitionsInstance reset the index themselves.
    if (FStructureIndex && FStructureIndex->Definitions == ADefinitions && FStructureIndex->Key == AKey)
        return *FStructureIndex;
    // Shared definitions stay as they are while their owner's stamp does
    // (stamps are unique in the process): the objects of a run of one type
    // take the index the first of them built.
    auto isShared = [&] {
        return !OwnDefinitions() && FSharedDefinitions.Stamp != 0 &&
               FSharedDefinitions.Definitions == ADefinitions && FSharedDefinitions.Key == AKey;
    };
    bool shared = isShared();
    QString descriptor;
    if (shared) {
        descriptor = ObjectDescriptor();
        // Finding the descriptor may have found the definitions again.
        shared = isShared();
    }
    // One index per thread, so no lock is needed, but only the last one. New objects of the types
    // A, B and A in a row build three indexes, while a run of A alone builds one.
    thread_local std::shared_ptr<const TStructureIndex> lastShared;
    // The stamp is compared as well because an address or a key could come back for other
    // definitions. The descriptor is compared because one set of definitions may hold several
    // types.
    if (shared && lastShared && lastShared->Definitions == ADefinitions && lastShared->Key == AKey &&
        lastShared->Stamp == FSharedDefinitions.Stamp && lastShared->Descriptor == descriptor) {
        // The index is constant and counted, so many objects can hold the same one, and it stays
        // alive when the thread moves on to another type.
        FStructureIndex = lastShared;
        return *FStructureIndex;
    }
    auto index = std::make_shared<TStructureIndex>();
    index->Definitions = ADefinitions;
    index->Key = AKey;
    if (shared) {
        index->Stamp = FSharedDefinitions.Stamp;
        index->Descriptor = descriptor;
    }
    for (TYClass_TableStructure* s : ObjectTypeDataStructures()) {
        // The first structure of a descriptor is the one found.
        const QString structure = s->StructureDescriptor();
        const QString upper = structure.toUpper();
        if (!index->Structures.contains(upper)) index->Structures.insert(upper, s);
        const QString ascii = AsciiUpper(structure);
        if (!index->AsciiStructures.contains(ascii)) index->AsciiStructures.insert(ascii, s);
        const TYClass_TableDescription* d = s->GetDescription();
        // Unlike the two maps by name, this list keeps structures with a repeated descriptor. A
        // structure without description goes under -1, which no lookup reaches, as only types from
        // 0 up are asked of the index.
        index->ByTableType[d ? int(d->Tab_Type()) : -1].push_back(s);
    }
    FStructureIndex = index;
    // An index over own definitions stays with its object. Those definitions can be freed with the
    // object while the thread would still hold pointers into them.
    if (shared) lastShared = FStructureIndex;
    return *FStructureIndex;
}

// Null means there is no shared index to use, because the object has own definitions, no key, or a
// key that finds nothing. Callers then have to search by another way.
const TYClass_QuarvoObject::TStructureIndex* TYClass_QuarvoObject::SharedStructureIndex() const
{
    if (OwnDefinitions()) return nullptr;
    const QString key = Params()->ObjectTypeDefinitionsCacheGUID();
    if (key.isEmpty()) return nullptr;
    const TYClass_ObjectTypeDefinitions* definitions = FindSharedDefinitions();
    return definitions ? &StructureIndexFor(definitions, key) : nullptr;
}

TYClass_TableStructure* TYClass_QuarvoObject::FindStructure(const QString& Descriptor) const
{
    const QString key = Params()->ObjectTypeDefinitionsCacheGUID();
    if (key.isEmpty()) return nullptr;
    const TYClass_ObjectTypeDefinitions* definitions =
        OwnDefinitions() ? OwnDefinitions() : FindSharedDefinitions();
    if (!definitions) return nullptr;
    // The index knows whole descriptors only, in upper case. Anything it misses goes on to the
    // slower search below.
    if (TYClass_TableStructure* s =
            StructureIndexFor(definitions, key).Structures.value(Descriptor.toUpper()))
        return s;
    // A descriptor with a suffix after ":" names the structure before it.
    return TABLES_FindDataStructure(Descriptor);
}

// ---- IUGLObjectHost -----------------------------------------------------------------------------------

QList<TUGLSampleRecord> TYClass_QuarvoObject::PrepareSampleINVIDs(const QStringList& Kinds)
{
    QList<TUGLSampleRecord> result;
    TYClass_Table* samples = TABLES_FindTableByType(9);
    if (!samples) return result;
    const int typeField = samples->FindFieldIndex(QStringLiteral("TESTTYPE"));
    const int invidField = samples->FindFieldIndex(QStringLiteral("INVID"));
    for (int i = 0; i < samples->GetRecordCount(); ++i) {
        TYClass_Record* record = samples->GetRecord(i);
        // An empty list of kinds takes every sample. If kinds are given but the table has no
        // TESTTYPE field, no sample passes. The comparison is exact, including upper and lower
        // case.
        if (!Kinds.isEmpty() && (typeField < 0 || !Kinds.contains(record->GetValue(typeField)))) continue;
        // Changes the table: a selected sample without INVID gets a new one. It is written back at
        // once, so the table already holds it when the next number is asked for.
        if (invidField >= 0 && record->GetValue(invidField).isEmpty())
            record->SetValue(invidField, TABLES_GetNewInvID(*samples, invidField));
        TUGLSampleRecord entry;
        entry.INVID = invidField >= 0 ? record->GetValue(invidField) : QString();
        // These four values are read by fixed position, while TESTTYPE and INVID are found by
        // name. Moving fields in the structure of table type 9 would silently mix up name, type
        // and depths.
        entry.SampleType = record->GetValue(7);
        entry.SampleName = record->GetValue(5);
        entry.Top = record->GetValueRealZero(3);
        entry.Bottom = record->GetValueRealZero(4);
        result.append(entry);
    }
    return result;
}

const TYClass_FieldDef* TYClass_QuarvoObject::FindDefinitionsCoreField(const QString& TableDescriptor,
                                                                       const QString& FieldName) const
{
    const TYClass_TableStructure* structure =
        QuarvoObjectDefinitions()->FindDefinitionsCoreStructure(TableDescriptor);
    return structure ? structure->GetFieldDefs()->FindFieldDef(FieldName) : nullptr;
}

void TYClass_QuarvoObject::MarkTableUpdated(const QString& TableDescriptor)
{
    // Sets only the flag in the table's data. A descriptor without a table is passed over.
    if (TYClass_Table* table = TABLES_FindTable(TableDescriptor)) table->TableData()->WasUpdateC = true;
}

// ---- RUNTIME_ --------------------------------------------------------------------------------------------

void TYClass_QuarvoObject::RUNTIME_InitialiseFrom(const QString& AProjectID, qint32 AObjectID,
                                                  const QString& AObjectTypeDesc,
                                                  const TYClass_ObjectTypeDefinitions& ASource,
                                                  bool ATempTables)
{
    // The path shared by all initialisers that bring their own definitions. Values in Runtime are
    // not touched here, so callers can set them beforehand.
    Params()->SetProjectID(AProjectID);
    Params()->SetLocationID(quint32(AObjectID));
    TYClass_ObjectTypeDefinitions* own = OwnDefinitions();
    if (!own) {
        SetObject(2, CreateRoot<TYClass_ObjectTypeDefinitions>());
        own = OwnDefinitions();
        // The object now has its own definitions, and a key left from shared ones would point to a
        // set it no longer uses.
        Params()->SetObjectTypeDefinitionsCacheGUID(QString());
    }
    // Dropped on both sides of the change: before it because the memo describes the old
    // structures, after it because a search during the adding may have built a new one too early.
    DropTypeStructureMemo();
    own->AddObjectType(ASource, AObjectTypeDesc, true);
    DropTypeStructureMemo();
    // Opened only after the type is in, and closed when the function returns, so the searches of
    // the following steps run against the finished structures.
    const TStructureSearchScope search(*this);
    (void)QuarvoObjectDefinitions()->Well_PrepareVersions(ObjectDescriptor(), HasParentDatabase());
    RUNTIME_PrepareRest(ATempTables);
    Params()->SetINVID(INVID_GetLocationINVID());
}

void TYClass_QuarvoObject::RUNTIME_InitialisationLoadFromProject(
    const QString& AProjectID, qint32 AObjectID, qint32 ARegisterOptions, const QString& ACreateDate,
    const QString& AObjectTypeDesc, const TYClass_ObjectTypeDefinitions& ASource, bool ATempTablesAfterRead)
{
    Runtime.CreateDate = ACreateDate;
    Runtime.LocRegOptions = ARegisterOptions;
    // The flag is turned round: a caller that wants the working tables after reading passes true,
    // and none are made here. It then has to call RUNTIME_PrepareTempTables itself.
    RUNTIME_InitialiseFrom(AProjectID, AObjectID, AObjectTypeDesc, ASource, !ATempTablesAfterRead);
}

void TYClass_QuarvoObject::RUNTIME_InitialisationLoadFromProjectShared(
    const QString& AProjectID, qint32 AObjectID, qint32 ARegisterOptions, const QString& ACreateDate,
    TY_Quarvo* AHolder, const QString& AKey, bool ATempTablesAfterRead)
{
    Runtime.CreateDate = ACreateDate;
    Runtime.LocRegOptions = ARegisterOptions;
    Params()->SetProjectID(AProjectID);
    Params()->SetLocationID(quint32(AObjectID));
    // Own definitions have to go before the key is set, since they would win over the shared ones
    // in every lookup.
    ClearObjectTypeDefinitionsInstance();
    SetObjectTypeDefinitionsCacheHolder(AHolder);
    Params()->SetObjectTypeDefinitionsCacheGUID(AKey);
    // Stops at once when the key finds nothing. Otherwise the object would be half set up and fail
    // with IQO1 at some later question.
    if (!FindSharedDefinitions()) RaiseObjectInternalError("IQO3");
    const TStructureSearchScope search(*this);
    // The shared copy holds the working structures of well versions
    // already: it was prepared when it was made, for objects of a database.
    if (!HasParentDatabase())
        (void)QuarvoObjectDefinitions()->Well_PrepareVersions(ObjectDescriptor(), false);
    RUNTIME_PrepareRest(!ATempTablesAfterRead);
    Params()->SetINVID(INVID_GetLocationINVID());
}

void TYClass_QuarvoObject::RUNTIME_InitialisationNewInProject(const QString& AProjectID, qint32 AObjectID,
                                                              const QString& AObjectTypeDesc,
                                                              const TYClass_ObjectTypeDefinitions& ASource)
{
    // Month and day are padded with zeros, so these texts sort in the order of the dates.
    Runtime.CreateDate = QuarvoToday().toString(QStringLiteral("yyyyMMdd"));
    Runtime.LocRegOptions = 0;
    // Together with the lines around it this removes what an earlier load of the same object may
    // have left in Runtime, as the common path does not reset it.
    Runtime.ChangeCount = -1;
    Runtime.RegisterGUID.clear();
    Runtime.RegisterStampColumns = false;
    RUNTIME_InitialiseFrom(AProjectID, AObjectID, AObjectTypeDesc, ASource);
}

void TYClass_QuarvoObject::RUNTIME_Initialisation(const QString& AProjectID, qint32 AObjectID,
                                                  const QString& AObjectTypeDesc,
                                                  const TYClass_ObjectTypeDefinitions& ASource)
{
    RUNTIME_InitialiseFrom(AProjectID, AObjectID, AObjectTypeDesc, ASource);
}

void TYClass_QuarvoObject::RUNTIME_Initialisation(const TYClass_ObjectTypeDefinitions& ASource,
                                                  const QString& AObjectTypeDesc)
{
    // For callers without a project the IDs are fixed; 9999 is the top of the range for location
    // IDs.
    RUNTIME_InitialiseFrom(QStringLiteral("030164"), 9999, AObjectTypeDesc, ASource);
}

void TYClass_QuarvoObject::RUNTIME_Prepare()
{
    // A type keeping its well in versions gets the working structures its
    // versions are edited in (derived, never stored); the list itself is not
    // needed here, the working tables are found by type.
    (void)QuarvoObjectDefinitions()->Well_PrepareVersions(ObjectDescriptor(), HasParentDatabase());
    RUNTIME_PrepareRest(true);
}

void TYClass_QuarvoObject::RUNTIME_PrepareRest(bool ATempTables)
{
    // Preparing well versions may have added structures since the index was built, so it is built
    // again on the next search.
    FStructureIndex.reset();
    // Only noted here; the table is built when somebody asks for it. One that already exists is
    // kept.
    if (!FEditDesignProfileTable) FEditDesignProfileTableDue = true;
    if (ATempTables) RUNTIME_PrepareTempTables();
}

// Null for an object that was never prepared. The call is const to the outside but may build the
// table, so even the first reading access changes the object.
TYClass_Table* TYClass_QuarvoObject::EditDesignProfileTable() const
{
    // Made on the first question of a prepared object, as preparing would
    // have made it.
    if (!FEditDesignProfileTable && FEditDesignProfileTableDue)
        const_cast<TYClass_QuarvoObject*>(this)->RUNTIME_PrepareEditDesignProfileTable();
    return FEditDesignProfileTable.get();
}

void TYClass_QuarvoObject::RUNTIME_PrepareTempTables()
{
    for (TCategorieTableType category :
         {CatT_Piezometer, CatT_DataSequence, CatT_LayerDescription, CatT_Pumpingtest, CatT_SaveWellDesign})
        TTABS_CreateTempTableSet(category);
}

void TYClass_QuarvoObject::RUNTIME_PrepareEditDesignProfileTable()
{
    // Cleared before the work starts, so a question asked during the building does not start it
    // again, and a build that breaks off is not repeated.
    FEditDesignProfileTableDue = false;
    FEditDesignProfileTable = CreateRuntime<TYClass_Table>(this);
    TYClass_TableStructure* own = FEditDesignProfileTable->TableStructure();
    own->GetDescription()->SetTab_Type(11);
    own->GetDescription()->SetTab_Desc(QStringLiteral("$DPSTRUC"));
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    // The table then exists with its type and descriptor but without fields, so callers get an
    // empty structure and not null.
    if (!values) return;
    const TYClass_FieldDefs* source = values->GetFieldDefs();
    TYClass_FieldDefs* fields = own->GetFieldDefs();
    try {
        // The first four fields are taken as they are, and the fifth is copied three times under
        // the names BE, LE and HE. A source with five fields gives seven: 4 + 3. With four or
        // fewer, only those are copied and the three profile fields are left out.
        for (int i = 0; i < 4 && i < source->Count(); ++i)
            fields->AddClassCopyToCollection(source->Field(i));
        const TYClass_FieldDef* value = source->Count() > 4 ? source->Field(4) : nullptr;
        if (!value) return;
        static const struct {
            const char* Name;
            const char* LongName;
        } profiles[] = {{"BE", "Best E."}, {"LE", "Low E."}, {"HE", "High E."}};
        for (const auto& p : profiles) {
            auto* field = static_cast<TYClass_FieldDef*>(fields->AddClassCopyToCollection(value));
            field->SetField_Name(QString::fromLatin1(p.Name));
            field->SetField_Long(QString::fromLatin1(p.LongName));
            field->SetPVString(11, QStringLiteral("10"));
        }
    } catch (const std::exception&) {
        // What was copied stays; the editing table is a convenience.
    }
}

void TYClass_QuarvoObject::RUNTIME_PrepareClassObjects(bool ACopy)
{
    if (TYClass_Table* table = GENDATA_GetQuarvoClassTable())
        table->GetTableClassData()->GObjectClassData_AfterCreate(ACopy);
}

// Notes the general data as it stands at this moment, so the tables must have been read before.
// Later changes to the fields do not alter these values.
void TYClass_QuarvoObject::RUNTIME_SpecialInitsAfterLoad()
{
    Runtime.REM_LoadTK25 = GENDATA_GetFieldContent(QStringLiteral("TK25"));
    Runtime.REM_LoadARFACHExt = GENDATA_GetFieldContent(QStringLiteral("ARFACHEXT"));
    Runtime.REM_LoadARNUM = GENDATA_GetFieldContent(QStringLiteral("ARNUM"));
    Runtime.REM_CurrentXCoord = GENDATA_GetX();
    Runtime.REM_CurrentYCoord = GENDATA_GetY();
    Runtime.REM_CurrentZCoordB = GENDATA_GetElevation();
    Runtime.REM_MELTO_CalcGemError = false;
}

bool TYClass_QuarvoObject::RUNTIME_CanDeleteFromDatabase() const
{
    TYClass_Database* database = GetParentDatabase();
    return database && database->PROJECT_CanDeleteObjects(ProjectID());
}

TYClass_TableStructure* TYClass_QuarvoObject::OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
    const QString& ATableDesc, const QString& ADisplayName, quint32 AOptions, quint16 ALanguage,
    quint16 ATableType)
{
    // The memo would miss the new structure, so it is dropped before the change and once more
    // after it, in case the adding itself searched and filled it.
    DropTypeStructureMemo();
    TYClass_TableStructure* added = QuarvoObjectDefinitions()->AddStructure_PrepareForGraphic(
        ObjectDescriptor(), ATableDesc, ADisplayName, AOptions, ALanguage, ATableType);
    DropTypeStructureMemo();
    return added;
}

// ---- Shared operations
// --------------------------------------------------------------------------------------

TYClass_Database* TYClass_QuarvoObject::GetParentDatabase() const
{
    // Looks up through the parents for a database and gives null if there is none. The cast relies
    // on the class that was asked for.
    return static_cast<TYClass_Database*>(GetParentClass(TYClass_Database::QClass));
}

QString TYClass_QuarvoObject::GetObjectOwner() const
{
    const TYClass_Database* database = GetParentDatabase();
    if (!database) return QString();
    const TYDOBASDatabase* connection = database->YDODatabase();
    const QString owner = connection ? connection->YDO_GetObjOwner() : QString();
    // Without a database the owner is empty. With one, but without a connection or with a
    // connection that names no owner, the upper-case Windows user name is used.
    return owner.isEmpty() ? GetWindowsUserNameUpper() : owner;
}

// ---- The stream
// ----------------------------------------------------------------------------------------------

void TYClass_QuarvoObject::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    try {
        // Older files carry the same identifier with version Hi 0: only the
        // older tree's reader can read them.
        LoadQuarvoStoredVersions(S, idf,
                                 {{.UpToHi = 0, .Read = qsr_OlderTree, .OlderClass = &TSVO_LOCOBJ::SClass}},
                                 {.LoadOwnItems =
                                      [&] {
                                          // The items are read first, because the structures can
                                          // only be checked once they are there. Shared
                                          // definitions are not part of the object, so the check
                                          // is for own ones only.
                                          inherited::LoadQuarvoClassFromStream(S);
                                          if (TYClass_ObjectTypeDefinitions* own = OwnDefinitions())
                                              own->CheckObjectTypeStructures();
                                      },
                                  .ConvertOlder =
                                      [this](const TSObject& Older) {
                                          // The cast holds because TSVO_LOCOBJ is the class named
                                          // for the older reader above.
                                          ConvertLegacyObject(static_cast<const TSVO_LOCOBJ&>(Older));
                                      }});
    } catch (...) {
        // Nothing half-filled stays: an empty object with its own empty definitions.
        DataTables()->FreeAll();
        Params()->ResetProperties();
        // After the reset the object may have no way to shared definitions. With an empty set of
        // its own, QuarvoObjectDefinitions still answers instead of raising IQO1.
        if (!OwnDefinitions()) SetObject(2, CreateRoot<TYClass_ObjectTypeDefinitions>());
        OwnDefinitions()->ClearDefinitions();
        // The caller gets the original error; the clean-up only makes sure the object can still be
        // asked and destroyed.
        throw;
    }
}

void TYClass_QuarvoObject::ConvertLegacyObject(const TSVO_LOCOBJ& ALegacy)
{
    TYClass_QuarvoObjectParams* params = Params();
    params->SetProjectID(ALegacy.PrjIDCreate);
    params->SetLocationID(ALegacy.LOCID);
    params->SetINVID(ALegacy.LoadedINVID);
    params->SetObjectTypeUnits(ALegacy.ImperialUnits ? tgotu_imperial : tgotu_metric);
    // The converted object describes its tables through own definitions, so it must not carry a
    // key to shared ones.
    params->SetObjectTypeDefinitionsCacheGUID(QString());
    if (!OwnDefinitions()) SetObject(2, CreateRoot<TYClass_ObjectTypeDefinitions>());
    TYClass_ObjectTypeDefinitions* defs = OwnDefinitions();
    // If the older object brings no definitions, the ones already present stay and the tables
    // below are matched against them.
    if (ALegacy.SVLTP) {
        defs->ClearDefinitions();
        ConvertLegacyObjectTypeDefinitions(*ALegacy.SVLTP, *defs);
        // The runtime variables are added to each converted type before the check, so that the
        // check sees complete types.
        for (int i = 0; i < defs->ObjectTypes()->Count(); ++i)
            if (TYClass_ObjectType* type = defs->ObjectTypes()->ObjectType(i))
                type->AddRuntimeObjectTypeVars();
        defs->CheckObjectTypeStructures();
    }
    DataTables()->FreeAll();
    for (qsizetype t = 0; t < ALegacy.TableCount(); ++t) {
        const TSVO_ListData* data = ALegacy.Table(t);
        if (!data) continue;
        const TYClass_TableStructure* structure = defs->FindDefinitionsCoreStructure(data->Descriptor);
        // A table the converted definitions do not describe cannot be read.
        if (!structure) continue;
        auto* table = DataTables()->AddClassToCollection<TYClass_Table>();
        // Each table gets a structure of its own, filled from the converted definitions.
        table->TableStructure()->AssignClass(structure);
        const int fieldCount = structure->GetFieldDefs()->Count();
        for (qsizetype r = 0; r < data->RecordCount(); ++r) {
            const TSVO_Liste* source = data->Record(r);
            TYClass_Record* record = table->AppendObjectRecord(false);
            // Cleared before the source is looked at. A missing older record thus still gives an
            // empty row, and the following rows keep their numbers.
            record->Clear();
            if (!source) continue;
            for (qsizetype e = 0; e < source->EntryCount(); ++e) {
                const TSVO_ListEntry* entry = source->Entry(e);
                // Older records are lists of index and text, so fields without an entry stay
                // empty. With five fields index 4 is the last one taken, and anything above has no
                // field to go to.
                if (entry && entry->Idx < fieldCount) record->SetValue(entry->Idx, entry->HDat);
            }
        }
    }
}

// ---- Grid update through the interface
// ---------------------------------------------------------------------

void TYClass_QuarvoObject::GENDATA_UpdateRecordFromGrid(TY_Quarvo* ARecord, TY_Quarvo* ATable,
                                                        TY_Quarvo* AFieldList)
{
    auto* record = QuarvoCast<TYClass_Record>(ARecord);
    auto* table = QuarvoCast<TYClass_Table>(ATable);
    auto* fields = AFieldList ? QuarvoCast<TYClass_IDList>(AFieldList) : nullptr;
    // A missing field list is allowed and handed on as null. A list of the wrong class is refused,
    // as the cast would turn it into null and it would pass for no list at all.
    if (!record || !table || (AFieldList && !fields)) RaiseObjectInternalError("IQO3");
    GENDATA_UpdateRecord(*record, *table, fields);
}
