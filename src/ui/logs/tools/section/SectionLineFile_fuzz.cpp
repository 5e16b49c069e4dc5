// libFuzzer target of the section line files ("*.lin"): any bytes either
// give a line of at least two finite vertices or nothing, and never crash.
#include "ui/logs/tools/section/SectionLineFile.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray text(reinterpret_cast<const char*>(Data), qsizetype(Size));
    if (const auto vertices = ParseSectionLineText(text)) {
        if (vertices->size() < 2) std::abort();
        for (const TSectionXY& v : *vertices)
            if (!std::isfinite(v.X) || !std::isfinite(v.Y)) std::abort();
    }
    return 0;
}
