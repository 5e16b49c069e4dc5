// libFuzzer target of the grain configuration file (`make fuzz`): arbitrary
// bytes as "GrainConf.yxc". A stream that fails raises EPlatformError and
// leaves the catalogue as it was; the wide string mode is back after every
// load; a catalogue that loaded saves and loads again.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoGraphicsBasicClasses();
        RegisterQuarvoGrainsizeClasses();
        return true;
    }();
    (void)registered;
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    config->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>()->SetFilterSetName(
        QStringLiteral("kept"));
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        config->LoadQuarvoClassFromStream(stream);
    } catch (const EPlatformError&) {
        if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
        if (config->FilterSets()->Count() != 1 ||
            config->FilterSets()->SetAt(0)->FilterSetName() != QLatin1String("kept"))
            __builtin_trap();
        return 0;
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    TQuarvoStream saved;
    config->WithOutStreamVersion = false;
    config->SaveQuarvoClassToStream(saved);
    auto again = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    TQuarvoStream back(saved.Bytes());
    again->LoadQuarvoClassFromStream(back);  // must not raise
    return 0;
}
