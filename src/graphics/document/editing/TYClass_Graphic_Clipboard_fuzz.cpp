// libFuzzer target of the paste loader: the input is a clipboard block of
// the program's own format. The loader never raises; a list it accepts
// holds only graphic elements and saves and loads again.
#include "core/TQuarvoStream.h"
#include "graphics/document/Quarvo_DocumentStreamFuzz.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDocumentFuzzClasses();
    const QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    QuarvoPtr<TYClass_GraphicObjects> list = TQuarvoGraphicEditing::LoadClipboardElements(block);
    if (!list) return 0;
    for (int i = 0; i < list->Count(); ++i)
        if (!list->ElementAt(i)) __builtin_trap();
    TQuarvoStream again;
    list->SaveQuarvoClassToStream(again);
    if (!TQuarvoGraphicEditing::LoadClipboardElements(again.Bytes())) __builtin_trap();
    return 0;
}
