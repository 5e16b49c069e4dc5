// libFuzzer target of "MESVALEXT.SYS" (`make fuzz`): the catalogue comes
// from other installations. The bytes go through the catalogue's load into
// one that holds a method (a failure must be an error of ours and leave that
// method); a loaded catalogue must write and load again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/measurements/model/testsupport/MeasurementsFuzzClasses.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterMeasurementsFuzzClasses(false);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto catalogue = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    catalogue->Methods()->AddClassToCollection<TYClass_MesValueMethod>()->SetName(QStringLiteral("KEEP"));
    TQuarvoStream in(bytes);
    try {
        catalogue->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (catalogue->Methods()->Count() != 1 ||
            catalogue->Methods()->Method(0)->Name() != QStringLiteral("KEEP"))
            __builtin_trap();
        return 0;
    }
    const QByteArray saved = SavedClassStream(*catalogue);
    auto again = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedClassStream(*again) != saved) __builtin_trap();
    return 0;
}
