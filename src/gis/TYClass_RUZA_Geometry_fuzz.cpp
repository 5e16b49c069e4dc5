// libFuzzer target of the geometry blob stream (`make fuzz`): blobs come from
// databases and files of any origin. Every input either loads (and then
// writes and loads again the same) or raises the program's error; nothing
// else may happen.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/TYClass_RUZA_Geometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoGisClasses();
        return true;
    }();
    (void)registered;
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    auto geometry = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    try {
        geometry->LoadQuarvoClassFromStream(stream);
    } catch (const EPlatformError&) {
        return 0;
    }
    TQuarvoStream written;
    geometry->SaveQuarvoClassToStream(written);
    TQuarvoStream again(written.Bytes());
    auto copy = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    copy->LoadQuarvoClassFromStream(again);
    if (copy->WorldPoints3D()->Count() != geometry->WorldPoints3D()->Count()) std::abort();
    return 0;
}
