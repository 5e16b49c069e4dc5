// The classes a fuzz target of the dictionaries must know: every class a
// dictionary file or the registration can name, the older dictionary tree
// included; registered once per process.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

inline void RegisterDictionariesFuzzClasses()
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
}
