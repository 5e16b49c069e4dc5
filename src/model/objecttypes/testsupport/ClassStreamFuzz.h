// The body shared by the fuzz targets of this library's stored files: each
// file can come from another installation, in the current format or, where
// the class has one, the older one. Arbitrary bytes go through the class's
// load; every failure must be an error of ours and leave the object as empty
// as the target says. An object that loaded must write and load again to the
// same bytes (an older file loads converted and is written in the current
// form).
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>

// Every class a stored file of this library can name, the older tree
// included; once per process.
inline void RegisterObjectTypesFuzzClasses()
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
}

template <class T>
QByteArray SavedClassStream(T& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// EmptyAfterFailure(object) tells whether a failed load left nothing behind.
template <class T, class EmptyCheck>
int FuzzClassStreamRoundTrip(const uint8_t* Data, size_t Size, EmptyCheck EmptyAfterFailure)
{
    RegisterObjectTypesFuzzClasses();
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto object = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream in(bytes);
    try {
        object->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (!EmptyAfterFailure(*object)) __builtin_trap();
        return 0;
    }
    const QByteArray saved = SavedClassStream(*object);
    auto again = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedClassStream(*again) != saved) __builtin_trap();
    return 0;
}
