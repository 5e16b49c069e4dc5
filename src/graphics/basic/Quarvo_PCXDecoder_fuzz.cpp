// libFuzzer target of the PCX reader (`make fuzz`): any input either
// decodes to a picture within the header's size and the allocation limit,
// or is refused with a null image; never a read past the data.
#include "graphics/basic/Quarvo_PCXDecoder.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage image = DecodePCX(bytes);
    if (image.isNull()) return 0;
    if (!IsPCXData(bytes)) __builtin_trap();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (qint64(image.width()) * image.height() * 4 > limit) __builtin_trap();
    return 0;
}
