// libFuzzer target of the layout list reader (".YLL"): the input is loaded
// as a layout list file. Every failure must be the program's error; the
// thread's string setting must come back; a list that loads must save again
// and load from its own bytes with the same layouts.
#include "graphics/document/Quarvo_DocumentStreamFuzz.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TDocumentStreamFuzzResult<TYClass_LayoutList> r =
        FuzzDocumentStreamRoundTrip<TYClass_LayoutList>(data, size);
    if (!r.Loaded) return 0;
    const TYClass_LayoutList* list = r.Loaded.get();
    const TYClass_LayoutList* copy = r.Copy.get();
    if (copy->LayoutCount() != list->LayoutCount()) __builtin_trap();
    // The numbers were repaired: unique and positive.
    for (int i = 0; i < copy->LayoutCount(); ++i)
        for (int j = 0; j < i; ++j)
            if (copy->LayoutAt(i)->LListID() == 0 ||
                copy->LayoutAt(i)->LListID() == copy->LayoutAt(j)->LListID())
                __builtin_trap();
    return 0;
}
