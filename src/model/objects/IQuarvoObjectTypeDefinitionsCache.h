// What a loaded object asks of the owner that keeps shared object-type
// definitions: the database access object and the graphic document hold one
// copy per distinct set of definitions, and the objects they cache refer to
// it by its key instead of owning a copy each.
#pragma once

#include <QString>

class TYClass_ObjectTypeDefinitions;

// The options of ObjectTypeDefinitionsCache_Add, a set with bit i for the
// option of ordinal i. No option is defined yet; owners pass them on
// unchanged.
using TObjectTypeDefinitionsCacheOptions = quint32;

class IQuarvoObjectTypeDefinitionsCache {
public:
    static constexpr const char* IID = "IQuarvoObjectTypeDefinitionsCache";

    // Frees every cached set of definitions.
    virtual void ObjectTypeDefinitionsCache_Clear() = 0;
    // The key of cached definitions identical to ADefinitions, else of a new
    // copy of them.
    virtual QString ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                                   TObjectTypeDefinitionsCacheOptions AOptions) = 0;
    // The cached definitions of that key, or null. The cache owns them.
    virtual TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsCache_Find(const QString& AKey) const = 0;
    // A number that takes a new value (NewObjectTypeDefinitionsCacheStamp)
    // whenever cached definitions may have gone, so that an object may keep
    // what it found while the number stays; 0 from an owner that gives none
    // (its objects ask on every question).
    virtual quint64 ObjectTypeDefinitionsCache_Stamp() const { return 0; }

protected:
    ~IQuarvoObjectTypeDefinitionsCache() = default;
};

// A stamp no owner had before (never 0).
quint64 NewObjectTypeDefinitionsCacheStamp();
