// libFuzzer target of the object stream "Quarvo20-LOCOBJ" (`make fuzz`):
// location files and embedded objects come from other installations, in the
// current form or as the older tree. Arbitrary bytes go through the object's
// load; every failure must be an error of ours and leave the object empty.
// An object that loaded must write and load again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray SavedObjectStream(TYClass_QuarvoObject& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto object = TYClass_QuarvoObject::Empty_Create();
    TQuarvoStream in(bytes);
    try {
        object->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        const bool empty = object->DataTables()->Count() == 0 && object->Params()->ProjectID().isEmpty() &&
                           object->OwnDefinitions() && object->OwnDefinitions()->ObjectTypes()->Count() == 0;
        if (!empty) __builtin_trap();
        return 0;
    }
    // A stream in shared mode names definitions no cache here holds.
    if (!object->OwnDefinitions()) return 0;
    const QByteArray saved = SavedObjectStream(*object);
    auto again = TYClass_QuarvoObject::Empty_Create();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedObjectStream(*again) != saved) __builtin_trap();
    return 0;
}
