// libFuzzer target of the projection-file reader (`make fuzz`): "*.PRJ"
// files of the configuration folder come from anywhere. The input is the
// file; it either names a system with a code or is skipped (with a reason
// where the string table is loaded).
#include "gis/kernel/TGisCrs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString reason;
    const std::optional<TGisUserCrs> entry = TGisCrsRegistry::ReadProjectionFile(
        QStringLiteral("input.prj"), QByteArray(reinterpret_cast<const char*>(data), int(size)), reason);
    if (entry && (entry->EPSG <= 0 || entry->WKT.isEmpty())) std::abort();
    return 0;
}
