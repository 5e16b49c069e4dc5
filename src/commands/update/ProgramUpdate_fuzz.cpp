// libFuzzer target of the update manifest's reader: whatever the text, a
// manifest read from it names a build and a package of a real size with a
// 32-byte digest.
#include "commands/update/ProgramUpdate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<TUpdateManifest> manifest = ParseUpdateManifest(input)) {
        if (manifest->BuildNr.isEmpty() || manifest->PackageSize < 0 || manifest->PackageDigest.size() != 32)
            __builtin_trap();
    }
    return 0;
}
