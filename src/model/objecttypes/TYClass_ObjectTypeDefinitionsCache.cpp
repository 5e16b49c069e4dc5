/*
 * Keeps one copy of each distinct set of definitions under a GUID text. Adding compares against
 * the stored sets first, so identical sets end up with one key; finding and freeing then go by key
 * alone. These methods scan the items through CacheItem and skip or drop what it returns as null.
 */
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitionsCacheItem)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitionsCacheItem)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitionsCache)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitionsCache)

void TYClass_ObjectTypeDefinitionsCacheItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeDefinitionsCache::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectTypeDefinitionsCacheItem* TYClass_ObjectTypeDefinitionsCache::CacheItem(int Index) const
{
    // With three items, indexes 0 to 2 pass. An item of another class also yields null, through
    // the cast below.
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_ObjectTypeDefinitionsCacheItem*>(AtQuarvo(Index));
}

QString TYClass_ObjectTypeDefinitionsCache::AddDifferentObjectTypeDefinitions(
    const TYClass_ObjectTypeDefinitions& ADefinitions)
{
    // The comparison walks both trees without changing them; it is declared
    // on non-const objects only.
    auto* candidate = const_cast<TYClass_ObjectTypeDefinitions*>(&ADefinitions);
    // The first identical set wins, and its existing key is returned without storing anything.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ObjectTypeDefinitionsCacheItem* item = CacheItem(i))
            if (item->ObjectTypeDefinitions()->Compare_ClassIdenticalWith(candidate)) return item->CacheKey();
    auto* item = AddClassToCollection<TYClass_ObjectTypeDefinitionsCacheItem>();
    item->SetCacheKey(CreateGUIDString());
    item->ObjectTypeDefinitions()->AssignClass(&ADefinitions);
    return item->CacheKey();
}

TYClass_ObjectTypeDefinitions*
TYClass_ObjectTypeDefinitionsCache::FindObjectTypeDefinitions(const QString& AKey) const
{
    if (AKey.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ObjectTypeDefinitionsCacheItem* item = CacheItem(i))
            if (item->CacheKey() == AKey) return item->ObjectTypeDefinitions();
    return nullptr;
}

void TYClass_ObjectTypeDefinitionsCache::FreeObjectTypeDefinitionsExcept(const QStringList& AKeys)
{
    // Runs backwards so that freeing an item cannot shift one still to be visited. With keys a, b,
    // c and only b in AKeys, c goes first, b stays, then a goes. Empty AKeys frees all items, and
    // pointers obtained earlier from FindObjectTypeDefinitions to freed items become invalid.
    for (int i = Count() - 1; i >= 0; --i) {
        const TYClass_ObjectTypeDefinitionsCacheItem* item = CacheItem(i);
        if (!item || !AKeys.contains(item->CacheKey())) AtFree(i);
    }
}
