// Copies of object-type definitions kept once each: documents and object
// lists that carry definitions of many sources share one copy per distinct
// set and refer to it by its key.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_ObjectTypeDefinitions;

// CacheKey: The key the copy is found by (a GUID text).
// ObjectTypeDefinitions: The copy.
#define TYClass_ObjectTypeDefinitionsCacheItem_ITEMS(X)                                                      \
    X(VALUE, 1, TY_PropertyString, String, CacheKey, SetCacheKey, "CacheKey")                                \
    X(CHILD, 2, TYClass_ObjectTypeDefinitions, ObjectTypeDefinitions, "ObjectTypeDefinitions")

class TYClass_ObjectTypeDefinitionsCacheItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeDefinitionsCacheItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDefinitionsCacheItem)
    void InitProperties() override;
};

#define TYClass_ObjectTypeDefinitionsCache_ITEMS(X) X(COLLECTION, TYClass_ObjectTypeDefinitionsCacheItem, "")

class TYClass_ObjectTypeDefinitionsCache : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeDefinitionsCache, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDefinitionsCache)
    void InitProperties() override;

    TYClass_ObjectTypeDefinitionsCacheItem* CacheItem(int Index) const;
    // The key of cached definitions identical to ADefinitions; else the key
    // of a new copy of them (a new GUID text).
    QString AddDifferentObjectTypeDefinitions(const TYClass_ObjectTypeDefinitions& ADefinitions);
    // The cached definitions of that key, or null.
    TYClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AKey) const;
    // Frees every copy whose key is not among AKeys (the keys still used).
    void FreeObjectTypeDefinitionsExcept(const QStringList& AKeys);
};
