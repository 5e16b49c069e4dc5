// libFuzzer target of the ".CNV" conversion files (`make fuzz`): they come
// from other installations and from the download of the conversion archive.
// Arbitrary bytes go through the configuration's load (a header of version 1
// or 2 is put in front of half of the inputs); every failure must be an error
// of ours with the stream's text mode restored, and a loaded configuration
// must write and load again to an equal one.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        return true;
    }();
    (void)registered;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && data[0] < 128) {
        const QByteArray id(kObjectConversionStreamID);
        QByteArray header("\0\0", 2);
        header += char(id.size());
        header += char(0);
        header += id;
        header += char(data[0] % 2 ? 1 : 2);
        header += char(2);
        bytes = header + bytes.mid(1);
    }
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    TQuarvoStream in(bytes);
    try {
        config->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (StreamStringEncoding() != sse_UTF16) std::abort();
        return 0;
    }
    if (StreamStringEncoding() != sse_UTF16) std::abort();
    TQuarvoStream out;
    config->SaveQuarvoClassToStream(out);
    out.SetPosition(0);
    auto again = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    again->LoadQuarvoClassFromStream(out);
    if (!again->Compare_ClassIdenticalWith(config.get())) std::abort();
    return 0;
}
