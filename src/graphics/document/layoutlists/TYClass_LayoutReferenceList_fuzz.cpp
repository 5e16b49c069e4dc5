// libFuzzer target of the layout collection reader (".YLC"): the input is
// loaded as a collection without a file name, so that its references load
// no files. Every failure must be the program's error; the thread's string
// setting must come back; a collection that loads must save again and load
// from its own bytes with the same references.
#include "graphics/document/Quarvo_DocumentStreamFuzz.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TDocumentStreamFuzzResult<TYClass_LayoutReferenceList> r =
        FuzzDocumentStreamRoundTrip<TYClass_LayoutReferenceList>(data, size);
    if (!r.Loaded) return 0;
    const TYClass_LayoutReferences* mine = r.Loaded->LayoutReferences();
    const TYClass_LayoutReferences* theirs = r.Copy->LayoutReferences();
    if (mine->Count() != theirs->Count()) __builtin_trap();
    for (int i = 0; i < mine->Count(); ++i)
        if (mine->ReferenceAt(i)->ID() != theirs->ReferenceAt(i)->ID() ||
            mine->ReferenceAt(i)->RelativeFileName() != theirs->ReferenceAt(i)->RelativeFileName() ||
            theirs->ReferenceAt(i)->ReferencedLayout())
            __builtin_trap();
    return 0;
}
