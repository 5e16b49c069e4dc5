// libFuzzer target of "LTPDEF.SYS" (`make fuzz`): the definitions file is
// read at every start-up and can come from another installation. Arbitrary
// bytes go through the definitions' load; every failure must be an error of
// ours and leave the definitions empty. Definitions that loaded must write
// and load again to the same bytes (an older file loads converted, and is
// written in the current form).
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray SaveDefinitions(TYClass_ObjectTypeDefinitions& defs)
{
    TQuarvoStream s;
    defs.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        // Files up to version 1.x are the older tree.
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    TQuarvoStream in(bytes);
    try {
        defs->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        const auto* types = defs->ObjectTypes();
        const auto* structures = defs->CoreStructures();
        if ((types && types->Count() != 0) || (structures && structures->Count() != 0)) __builtin_trap();
        return 0;
    }
    const QByteArray saved = SaveDefinitions(*defs);
    auto again = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SaveDefinitions(*again) != saved) __builtin_trap();
    return 0;
}
