// libFuzzer target of "MSKREG.SYS" (`make fuzz`): the mask registration is
// read at every start-up and can come from another installation, in the
// current format or the older one. Arbitrary bytes go through the
// registration's load; every failure must be an error of ours and leave the
// registration empty. One that loaded must write and load again to the same
// bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray SaveFuzzedRegistration(TYClass_InputMaskRegistration& registration)
{
    TQuarvoStream s;
    registration.SaveQuarvoClassToStream(s);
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
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto registration = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    TQuarvoStream in(bytes);
    try {
        registration->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (registration->RegistrationItems()->Count() != 0 || registration->MaskLists()->Count() != 0)
            __builtin_trap();
        return 0;
    }
    const QByteArray saved = SaveFuzzedRegistration(*registration);
    auto again = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SaveFuzzedRegistration(*again) != saved) __builtin_trap();
    return 0;
}
