/*
 * Keeps loaded objects in wrappers, finds them again by project and object ID, and frees the least
 * recently found ones when the cache's own loads reach a limit. A lookup goes from the cache to
 * its list, which tries a hash index and then scans; a hit stamps the wrapper from a running
 * counter. A load runs through the cache's own or the installed loader, then the object is
 * wrapped, indexed and marked as evictable. Wrappers that callers add are not marked, so the limit
 * leaves them alone. On teardown a wrapper takes itself out of the list's maps, which hold plain
 * pointers.
 */
#include "model/objects/TY_QuarvoObjectsCache.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <algorithm>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_LoadedQuarvoObject)
QUARVO_CLASS_IMPL(TYClass_LoadedQuarvoObjects)
QUARVO_ITEMS_IMPL(TYClass_LoadedQuarvoObjects)
QUARVO_CLASS_IMPL(TYClass_QuarvoObjectsCache)
QUARVO_ITEMS_IMPL(TYClass_QuarvoObjectsCache)

namespace {

// Fallbacks for caches whose own Loader or GraphicPreparation is null. They are looked up at each
// use, so a newly installed one serves existing caches from their next load on.
IQuarvoObjectLoader* gObjectLoader = nullptr;
IQuarvoObjectGraphicPreparation* gGraphicPreparation = nullptr;

}  // namespace

void SetQuarvoObjectLoader(IQuarvoObjectLoader* ALoader)
{
    gObjectLoader = ALoader;
}

IQuarvoObjectLoader* QuarvoObjectLoader()
{
    return gObjectLoader;
}

void SetQuarvoObjectGraphicPreparation(IQuarvoObjectGraphicPreparation* APreparation)
{
    gGraphicPreparation = APreparation;
}

IQuarvoObjectGraphicPreparation* QuarvoObjectGraphicPreparation()
{
    return gGraphicPreparation;
}

// ---- The wrapper ---------------------------------------------------------------------------------------

void TYClass_LoadedQuarvoObject::InitRuntime()
{
    inherited::InitRuntime();
    FLoadedObject = nullptr;
    HoldQuarvoObjectInstance = true;
    LinkFounded = false;
}

void TYClass_LoadedQuarvoObject::DoneRuntime()
{
    // Leaves the list's maps first, while the parent is still reachable and before the object
    // goes. A wrapper whose parent is not such a list has no maps to leave.
    if (auto* list = QuarvoCast<TYClass_LoadedQuarvoObjects>(ParentQuarvo)) list->ForgetWrapper(this);
    if (HoldQuarvoObjectInstance && FLoadedObject) TObject::Free(FLoadedObject);
    FLoadedObject = nullptr;
    inherited::DoneRuntime();
}

// Ownership passes to the wrapper, and an object it owned before is freed. The index is not
// touched here: AddWrapper calls IndexWrapper afterwards.
void TYClass_LoadedQuarvoObject::SetLoadedObject(QuarvoPtr<TYClass_QuarvoObject> AObject)
{
    if (HoldQuarvoObjectInstance && FLoadedObject) TObject::Free(FLoadedObject);
    FLoadedObject = AObject.release();
}

void TYClass_LoadedQuarvoObject::BorrowLoadedObject(TYClass_QuarvoObject& AObject)
{
    // This must run before the flag is cleared: the flag still describes the previous object,
    // which would otherwise stay allocated with no owner.
    if (HoldQuarvoObjectInstance && FLoadedObject) TObject::Free(FLoadedObject);
    HoldQuarvoObjectInstance = false;
    FLoadedObject = &AObject;
}

QString TYClass_LoadedQuarvoObject::GetUserClassName() const
{
    if (!FLoadedObject) return QString();
    if (!FLoadedObject->Runtime.YOMClassName.isEmpty()) return FLoadedObject->Runtime.YOMClassName;
    return FLoadedObject->GENDATA_GetLongName();
}

qint32 TYClass_LoadedQuarvoObject::GetLanguageID() const
{
    return FLoadedObject ? FLoadedObject->GetLanguageID() : 0;
}

QString TYClass_LoadedQuarvoObject::ObjectDescriptor() const
{
    return FLoadedObject ? FLoadedObject->ObjectDescriptor() : QString();
}

double TYClass_LoadedQuarvoObject::Elevation() const
{
    return FLoadedObject ? FLoadedObject->GENDATA_GetElevation() : 0;
}

QString TYClass_LoadedQuarvoObject::ObjectINVID() const
{
    return FLoadedObject ? FLoadedObject->INVID_GetLocationINVID() : QString();
}

QString TYClass_LoadedQuarvoObject::ObjectPrjID() const
{
    return FLoadedObject ? FLoadedObject->ProjectID() : QString();
}

TYClass_ObjectTypeDefinitions* TYClass_LoadedQuarvoObject::QuarvoObjectDefinitions() const
{
    return FLoadedObject ? FLoadedObject->QuarvoObjectDefinitions() : nullptr;
}

// With the descriptor "BH1" and the field value "7" the ident is "BH1:7". An empty descriptor does
// not fail and gives ":7"; only a missing object or an empty value returns false.
bool TYClass_LoadedQuarvoObject::BuildLinkIdent(const QString& AFieldName, QString& AIdent) const
{
    AIdent.clear();
    if (!FLoadedObject) return false;
    const QString content = FLoadedObject->GENDATA_GetFieldContent(AFieldName);
    if (content.isEmpty()) return false;
    AIdent = ObjectDescriptor() + QLatin1Char(':') + content;
    return true;
}

// Holds are counted, so with two holds on one wrapper HoldCount is 2 and the limit may free it
// only after both have ended. A null wrapper is accepted and leaves FRef empty. The count
// restrains MakeRoomForLoad only: RemoveQuarvoObject and ClearCache do not look at it.
THoldLoadedQuarvoObject::THoldLoadedQuarvoObject(TYClass_LoadedQuarvoObject* AWrapper)
{
    if (!AWrapper) return;
    FRef = TY_Quarvo::CreateRuntime<TY_Quarvo>();
    FRef->AddToCollector(AWrapper);
    ++AWrapper->HoldCount;
}

THoldLoadedQuarvoObject::~THoldLoadedQuarvoObject()
{
    // A wrapper freed in the meantime has left FRef, so the count of 0 keeps this from writing to
    // a deleted wrapper.
    if (FRef && FRef->Count() > 0)
        if (auto* wrapper = QuarvoCast<TYClass_LoadedQuarvoObject>(FRef->AtQuarvo(0))) --wrapper->HoldCount;
}

// ---- The collection
// ----------------------------------------------------------------------------------------

void TYClass_LoadedQuarvoObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LoadedQuarvoObjects::InitRuntime()
{
    inherited::InitRuntime();
    FIdentDictionary.clear();
    FIndex.clear();
}

void TYClass_LoadedQuarvoObjects::DoneRuntime()
{
    // Both maps point to wrappers without owning them, so they are emptied before the inherited
    // teardown.
    FIdentDictionary.clear();
    FIndex.clear();
    inherited::DoneRuntime();
}

// The object must be set before indexing, because the key is read from it. A null object is
// allowed: the wrapper is appended but stays out of the index until IndexWrapper is called again.
TYClass_LoadedQuarvoObject* TYClass_LoadedQuarvoObjects::AddWrapper(QuarvoPtr<TYClass_QuarvoObject> AObject)
{
    auto* wrapper = AddClassToCollection<TYClass_LoadedQuarvoObject>();
    wrapper->SetLoadedObject(std::move(AObject));
    IndexWrapper(*wrapper);
    return wrapper;
}

void TYClass_LoadedQuarvoObjects::IndexWrapper(TYClass_LoadedQuarvoObject& AWrapper)
{
    const TYClass_QuarvoObject* object = AWrapper.LoadedObject();
    if (!object) return;
    // The key is stored as a copy, so that ForgetWrapper can still find the entry after the
    // object's IDs have changed.
    AWrapper.IndexKey = {object->ProjectID(), object->ObjectID()};
    // The first wrapper of a key is the one found.
    if (!FIndex.contains(AWrapper.IndexKey)) FIndex.insert(AWrapper.IndexKey, &AWrapper);
}

TYClass_LoadedQuarvoObject* TYClass_LoadedQuarvoObjects::FindLQuarvoObject(const QString& AProjectID,
                                                                           qint32 AObjectID) const
{
    TYClass_LoadedQuarvoObject* wrapper = FIndex.value({AProjectID, AObjectID});
    // The index is the key at adding; an object renumbered since is looked up by its identity.
    if (wrapper && wrapper->LoadedObject() && wrapper->LoadedObject()->ProjectID() == AProjectID &&
        wrapper->LoadedObject()->ObjectID() == AObjectID)
        return wrapper;
    // If an object indexed as number 5 is renumbered to 9, a search for 9 misses the index and is
    // answered here, while a search for 5 hits the index, fails the identity check and also ends
    // up here. The index is not corrected, and a search for an absent object costs a full pass.
    for (int i = 0; i < Count(); ++i) {
        TYClass_LoadedQuarvoObject* w = Wrapper(i);
        const TYClass_QuarvoObject* o = w ? w->LoadedObject() : nullptr;
        if (o && o->ProjectID() == AProjectID && o->ObjectID() == AObjectID) return w;
    }
    return nullptr;
}

// For "PRJ0010012" the project is "PRJ001" and the number 12. A negative number counts as
// unreadable and gives null, just like a text that cannot be split.
TYClass_LoadedQuarvoObject* TYClass_LoadedQuarvoObjects::FindLQuarvoObject(const QString& AObjectIDText) const
{
    QString project;
    int number = -1;
    if (!SplitInvIDPrefix(AObjectIDText, project, number) || number < 0) return nullptr;
    return FindLQuarvoObject(project, number);
}

// Frees only the first match. If a second wrapper has the same key, ForgetWrapper puts it into the
// index, and later lookups return that one.
void TYClass_LoadedQuarvoObjects::RemoveQuarvoObject(const QString& AProjectID, qint32 AObjectID)
{
    if (TYClass_LoadedQuarvoObject* wrapper = FindLQuarvoObject(AProjectID, AObjectID)) FreeI(wrapper);
}

void TYClass_LoadedQuarvoObjects::ForgetWrapper(TYClass_LoadedQuarvoObject* AWrapper)
{
    // Searched by value, not by rebuilding the ident, since the field content may have changed
    // since the dictionary was built. Going on from the iterator that erase returns keeps the loop
    // valid.
    for (auto it = FIdentDictionary.begin(); it != FIdentDictionary.end();)
        it = it.value() == AWrapper ? FIdentDictionary.erase(it) : std::next(it);
    const auto found = FIndex.find(AWrapper->IndexKey);
    // A later duplicate or a wrapper that was never indexed does not own the entry under its key.
    // Erasing it anyway would hide the wrapper that does.
    if (found == FIndex.end() || found.value() != AWrapper) return;
    FIndex.erase(found);
    // Another wrapper of the same key takes its place.
    for (int i = 0; i < Count(); ++i) {
        TYClass_LoadedQuarvoObject* w = Wrapper(i);
        // Stored keys are compared, not the objects' current IDs, so the replacement sits under
        // the key by which its own ForgetWrapper will search.
        if (w && w != AWrapper && w->LoadedObject() && w->IndexKey == AWrapper->IndexKey) {
            FIndex.insert(w->IndexKey, w);
            return;
        }
    }
}

// The dictionary is a snapshot: wrappers added later are missing until it is built again, while
// freed ones drop out through ForgetWrapper. Wrappers with LinkFounded set are left out, and of
// several with the same ident the first in list order is kept.
void TYClass_LoadedQuarvoObjects::BuildIdentDictionary(const QString& AFieldName)
{
    FIdentDictionary.clear();
    for (int i = 0; i < Count(); ++i) {
        TYClass_LoadedQuarvoObject* wrapper = Wrapper(i);
        if (!wrapper || wrapper->LinkFounded) continue;
        QString ident;
        if (wrapper->BuildLinkIdent(AFieldName, ident) && !FIdentDictionary.contains(ident))
            FIdentDictionary.insert(ident, wrapper);
    }
}

// Appends to AList without clearing it, one entry per loaded object, so objects of the same type
// give repeated GUIDs.
void TYClass_LoadedQuarvoObjects::GetObjectTypeDefinitionsGUIDs(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_LoadedQuarvoObject* wrapper = Wrapper(i))
            if (const TYClass_QuarvoObject* object = wrapper->LoadedObject())
                AList.append(object->Params()->ObjectTypeDefinitionsCacheGUID());
}

// ---- The cache
// ------------------------------------------------------------------------------------------------

void TYClass_QuarvoObjectsCache::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoObjectsCache::InitRuntime()
{
    inherited::InitRuntime();
    FObjectsCacheLimit.reset();
    FFoundCounter = 0;
}

int TYClass_QuarvoObjectsCache::ObjectsCacheLimit()
{
    // An empty optional means not yet read. A value from SetObjectsCacheLimit, even 0, therefore
    // keeps the registry from being asked until InitRuntime resets it.
    if (!FObjectsCacheLimit)
        FObjectsCacheLimit =
            RegReadInteger(QStringLiteral("System"), QString(), QStringLiteral("ObjectsCacheLimit"), 500);
    return *FObjectsCacheLimit;
}

void TYClass_QuarvoObjectsCache::ClearCache()
{
    // The objects go before the definitions, because they may be sharing them.
    QuarvoObjects()->FreeAll();
    ObjectTypeDefinitionsCache()->FreeAll();
    if (auto* owner = ParentSupports<IQuarvoObjectTypeDefinitionsCache>())
        owner->ObjectTypeDefinitionsCache_Clear();
}

void TYClass_QuarvoObjectsCache::Touch(TYClass_LoadedQuarvoObject* AWrapper)
{
    // The counter is raised before it is stored, so the first stamp is 1 and a wrapper never found
    // keeps 0. Null is accepted because the lookups pass on their result unchecked.
    if (AWrapper) AWrapper->LastFound = ++FFoundCounter;
}

TYClass_LoadedQuarvoObject* TYClass_QuarvoObjectsCache::FindLQuarvoObject(const QString& AProjectID,
                                                                          qint32 AObjectID)
{
    TYClass_LoadedQuarvoObject* wrapper = QuarvoObjects()->FindLQuarvoObject(AProjectID, AObjectID);
    Touch(wrapper);
    return wrapper;
}

TYClass_LoadedQuarvoObject* TYClass_QuarvoObjectsCache::FindLQuarvoObject(const QString& AObjectIDText)
{
    TYClass_LoadedQuarvoObject* wrapper = QuarvoObjects()->FindLQuarvoObject(AObjectIDText);
    Touch(wrapper);
    return wrapper;
}

void TYClass_QuarvoObjectsCache::RemoveQuarvoObject(const QString& AProjectID, qint32 AObjectID)
{
    QuarvoObjects()->RemoveQuarvoObject(AProjectID, AObjectID);
}

// The result is never null: without a loader in either place this throws. The load methods call it
// before MakeRoomForLoad, so a missing loader costs no cached object.
IQuarvoObjectLoader* TYClass_QuarvoObjectsCache::NeedLoader() const
{
    if (IQuarvoObjectLoader* loader = Loader ? Loader : QuarvoObjectLoader()) return loader;
    throw EQuarvoError::CreateStr(
        QStringLiteral("iError: {%1}").arg(QLatin1StringView(IQuarvoObjectLoader::IID)));
}

void TYClass_QuarvoObjectsCache::MakeRoomForLoad()
{
    const int limit = ObjectsCacheLimit();
    // Zero or a negative limit turns eviction off.
    if (limit <= 0) return;
    TYClass_LoadedQuarvoObjects* list = QuarvoObjects();
    std::vector<TYClass_LoadedQuarvoObject*> candidates;
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_LoadedQuarvoObject* w = list->Wrapper(i))
            if (w->LoadedByCache && w->HoldCount == 0 && w->HoldQuarvoObjectInstance) candidates.push_back(w);
    if (int(candidates.size()) < limit) return;
    std::sort(candidates.begin(), candidates.end(),
              [](const TYClass_LoadedQuarvoObject* a, const TYClass_LoadedQuarvoObject* b) {
                  return a->LastFound < b->LastFound;
              });
    // The extra 1 is the place for the object about to be loaded. With a limit of 3 and 5
    // candidates, 5 - 3 + 1 = 3 are freed, 2 stay, and the load brings the number back to 3.
    const size_t excess = candidates.size() - size_t(limit) + 1;
    for (size_t i = 0; i < excess; ++i)
        list->FreeI(candidates[i]);
}

void TYClass_QuarvoObjectsCache::ShareDefinitions(TYClass_QuarvoObject& AObject, TY_Quarvo* AHolder)
{
    // Without a holder the search for an owner starts at the object itself. The start may
    // implement the interface or have a parent that does, so both are tested.
    TY_Quarvo* start = AHolder ? AHolder : &AObject;
    const bool reachable = dynamic_cast<IQuarvoObjectTypeDefinitionsCache*>(start) ||
                           start->ParentSupports<IQuarvoObjectTypeDefinitionsCache>();
    // Without an owner of a cache the object keeps its own definitions.
    if (reachable) AObject.ShareObjectTypeDefinitions(AHolder);
}

// Does not look for an already cached object: a second call for the same key loads again and adds
// another wrapper, while lookups keep returning the first as long as it lives. Callers that want
// reuse call FindLQuarvoObject beforehand.
TYClass_LoadedQuarvoObject*
TYClass_QuarvoObjectsCache::LoadQuarvoObjectToGraphic(TY_Quarvo* AParentGraphic, TYClass_Database* ADatabase,
                                                      const QString& AUnitSystem, qint32 AObjectID,
                                                      const TYClass_ProjectParams& AProjectParams)
{
    IQuarvoObjectLoader* loader = NeedLoader();
    MakeRoomForLoad();
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Graphic_Create(AParentGraphic);
    TLTO_TabSet skip;
    skip.set(11);
    // If this raises, no wrapper has been added yet and the local pointer still owns the object.
    // Objects evicted to make room stay evicted.
    loader->LoadQuarvoObject(*object, ADatabase, AProjectParams.PrjID(), quint32(AObjectID), TLTO_TabSet(),
                             skip, ObjectLoadOption(oblopt_RemoveParameterViews), AUnitSystem);
    if (ADatabase)
        if (TYClass_DatabaseProjectsCache* projects = ADatabase->GetDatabaseProjectsCache())
            if (TYClass_DatabaseProject* project = projects->FindProject(AProjectParams.PrjID())) {
                // Brings the database's cached project up to date before
                // AddLoadedGraphicQuarvoObject, whose preparation step is given the same database.
                TYClass_ProjectParams* params = project->GetProjectParams();
                params->SetPrjName(AProjectParams.PrjName());
                params->SetPrjAlias(AProjectParams.PrjAlias());
                params->SetPrjAuthor(AProjectParams.PrjAuthor());
                params->SetPrjCreateDate(AProjectParams.PrjCreateDate());
            }
    TYClass_LoadedQuarvoObject* wrapper =
        AddLoadedGraphicQuarvoObject(ADatabase, std::move(object), AUnitSystem);
    // Set here and not in AddLoadedGraphicQuarvoObject, which callers also use for objects of
    // their own that the limit must not free.
    wrapper->LoadedByCache = true;
    Touch(wrapper);
    return wrapper;
}

TYClass_LoadedQuarvoObject* TYClass_QuarvoObjectsCache::AddLoadedGraphicQuarvoObject(
    TYClass_Database* ADatabase, QuarvoPtr<TYClass_QuarvoObject> AObject, const QString& AUnitSystem)
{
    TYClass_QuarvoObject* object = AObject.get();
    // Preparation is optional, unlike the loader: with none set or installed the step is skipped.
    // It runs before the definitions are shared, and AObject must not be null.
    if (IQuarvoObjectGraphicPreparation* preparation =
            GraphicPreparation ? GraphicPreparation : QuarvoObjectGraphicPreparation())
        preparation->PrepareQuarvoObjectForGraphic(*object, ADatabase, AUnitSystem);
    ShareDefinitions(*object, nullptr);
    return QuarvoObjects()->AddWrapper(std::move(AObject));
}

TYClass_LoadedQuarvoObject*
TYClass_QuarvoObjectsCache::AddObjectFrameEmbeddedQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject)
{
    return QuarvoObjects()->AddWrapper(std::move(AObject));
}

TYClass_LoadedQuarvoObject*
TYClass_QuarvoObjectsCache::AddRuntimeFrameQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject)
{
    return QuarvoObjects()->AddWrapper(std::move(AObject));
}

TYClass_LoadedQuarvoObject*
TYClass_QuarvoObjectsCache::AddBorrowedRuntimeFrameQuarvoObject(TYClass_QuarvoObject& AObject)
{
    // The wrapper starts empty, so AddWrapper cannot index it. Once the object is borrowed,
    // IndexWrapper has to be called explicitly or lookups would find it only by scanning.
    TYClass_LoadedQuarvoObject* wrapper = QuarvoObjects()->AddWrapper(nullptr);
    wrapper->BorrowLoadedObject(AObject);
    QuarvoObjects()->IndexWrapper(*wrapper);
    return wrapper;
}

TYClass_LoadedQuarvoObject*
TYClass_QuarvoObjectsCache::AddDatabaseQuarvoObject(QuarvoPtr<TYClass_QuarvoObject> AObject,
                                                    quint32 ACacheOptions)
{
    // Only bit 0 is tested: options 1 and 3 share the definitions through this cache or an owner
    // above it, while 0 and 2 leave the object with its own.
    if ((ACacheOptions & 1) != 0 && AObject) ShareDefinitions(*AObject, this);
    return QuarvoObjects()->AddWrapper(std::move(AObject));
}

// Chooses by what the object brings along. If its own definitions contain types, they are offered
// for sharing. If not, and an owner above already caches definitions under the object's GUID, the
// object drops its own instance. With no owner, an empty GUID or no cached entry it is left
// unchanged.
void TYClass_QuarvoObjectsCache::CacheFrameEmbeddedObjectTypeDefinitions(TYClass_QuarvoObject& AObject)
{
    const TYClass_ObjectTypeDefinitions* own = AObject.OwnDefinitions();
    if (own && own->ObjectTypes()->Count() > 0) {
        ShareDefinitions(AObject, nullptr);
        return;
    }
    const auto* owner = AObject.ParentSupports<IQuarvoObjectTypeDefinitionsCache>();
    const QString key = AObject.Params()->ObjectTypeDefinitionsCacheGUID();
    if (owner && !key.isEmpty() && owner->ObjectTypeDefinitionsCache_Find(key)) {
        AObject.ClearObjectTypeDefinitionsInstance();
        AObject.CacheDataTableStructures();
    }
}

// A cached object is returned as it is, without comparing ALoadSet, which matters only for the
// first load. Null means that the ID text could not be read. The wrapper keeps ownership, and a
// later load may evict the object unless a THoldLoadedQuarvoObject is held on its wrapper.
TYClass_QuarvoObject* TYClass_QuarvoObjectsCache::FormelQuarvoObjectNeeded(TYClass_Database* ADatabase,
                                                                           const QString& AObjectIDText,
                                                                           const TLTO_TabSet& ALoadSet)
{
    if (TYClass_LoadedQuarvoObject* found = FindLQuarvoObject(AObjectIDText)) return found->LoadedObject();
    QString project;
    int number = -1;
    // The lookup above splits the text too but returns null both for a bad text and for an object
    // not cached. Splitting again tells the two apart and yields the parts the loader needs.
    if (!SplitInvIDPrefix(AObjectIDText, project, number) || number < 0) return nullptr;
    IQuarvoObjectLoader* loader = NeedLoader();
    MakeRoomForLoad();
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(ADatabase);
    TLTO_TabSet skip;
    skip.set(11);
    loader->LoadQuarvoObject(*object, ADatabase, project, quint32(number), ALoadSet, skip, 0, QString());
    // Options 0 leave bit 0 clear, so the object keeps its own definitions.
    TYClass_LoadedQuarvoObject* wrapper = AddDatabaseQuarvoObject(std::move(object), 0);
    wrapper->LoadedByCache = true;
    Touch(wrapper);
    return wrapper->LoadedObject();
}
