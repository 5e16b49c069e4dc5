// libFuzzer target of the online transformation's answer (`make fuzz`): the
// service's text comes over the network. Every answer gives a point (NaN
// where it holds no number) and nothing else.
#include "gis/kernel/TEGISFormatConverter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    if (!TEGISFormatConverter::ReadOnlineAnswer(answer)) std::abort();
    return 0;
}
