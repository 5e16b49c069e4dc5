// libFuzzer target of the projection-file reader (`make fuzz`): the text is
// a user's "*.PRJ" file of the configuration folder, written by any program.
// Every input gives either no system or one the services know by its code.
#include "gis/TQuarvoProjCoordinateServices.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Longer texts only take longer; the reader's paths are the same.
    if (size > 4096) return 0;
    static TQuarvoProjCoordinateServices services;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString name;
    const int code = services.IdentifyCoordSystemWKT(text, name);
    if (code < 0) std::abort();
    if (code == 0 && !name.isEmpty()) std::abort();
    TQuarvoCoordSystemExtent extent;
    if (code > 0 && !services.FindCoordSystemByEPSG(code, extent)) std::abort();
    return 0;
}
