// libFuzzer target of input-mask files (`make fuzz`): a mask file ("*.YSM")
// can come from another installation, in the current format or the older
// one. Arbitrary bytes go through the mask's load; every failure must be an
// error of ours. A mask that loaded must write and load again to the same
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
#include "model/objecttypes/TYClass_Mask.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray SaveFuzzedMask(TYClass_Mask& mask)
{
    TQuarvoStream s;
    mask.SaveQuarvoClassToStream(s);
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
    auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    TQuarvoStream in(bytes);
    try {
        mask->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        return 0;
    }
    const QByteArray saved = SaveFuzzedMask(*mask);
    auto again = TY_Quarvo::CreateRoot<TYClass_Mask>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SaveFuzzedMask(*again) != saved) __builtin_trap();
    return 0;
}
