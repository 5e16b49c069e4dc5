// libFuzzer target of the older graphic documents: the input is loaded as a
// graphic document, which reads an old one ("Quarvo20-CADGRF" up to version
// 0.15) with the legacy reader and converts it. Every failure must be the
// program's error; a document that loads must save and load again.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/legacy/Quarvo_LegacyConversionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)FuzzLegacyConversion<TYClass_Graphic>(data, size);
    return 0;
}
