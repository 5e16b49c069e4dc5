// The style reader takes what users type into a layer's configuration:
// any bytes read, round-trip and take an edit without a crash.
#include "gis/canvas/TGisLayerStyle.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    TGisLayerStyle style = TGisLayerStyle::Parse(text);
    if (style.Text() != text || style.Sections().empty()) __builtin_trap();
    for (const TGisStyleSection& section : style.Sections())
        section.InScale(2500);
    style.SetValue(style.Sections().back().Name, QStringLiteral("Marker.Size"), QStringLiteral("9"));
    style.SetValue(QStringLiteral("New"), QStringLiteral("Zone"), QStringLiteral("0,1,RED,x"));
    return 0;
}
