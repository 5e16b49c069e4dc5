// libFuzzer target of the document stream reader (`make fuzz`): the input is
// loaded as a graphic or layout file. Every failure must be the program's
// error; the thread's string setting must come back; a document that loads
// must save again and load from its own bytes.
#include "graphics/document/Quarvo_DocumentStreamFuzz.h"
#include "graphics/document/TYClass_Graphic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TDocumentStreamFuzzResult<TYClass_Graphic> r =
        FuzzDocumentStreamRoundTrip<TYClass_Graphic>(data, size);
    if (!r.Loaded) return 0;
    return 0;
}
