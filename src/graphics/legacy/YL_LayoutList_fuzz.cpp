// libFuzzer target of the older layout lists: the input is loaded as a
// layout list, which reads an old one ("Quarvo20-LAYLST" up to version 0.15)
// with the legacy reader and converts every layout. A list that loads must
// save and load again with unique positive layout numbers.
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/legacy/Quarvo_LegacyConversionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QuarvoPtr<TYClass_LayoutList> copy = FuzzLegacyConversion<TYClass_LayoutList>(data, size);
    if (!copy) return 0;
    for (int i = 0; i < copy->LayoutCount(); ++i)
        for (int j = 0; j < i; ++j)
            if (copy->LayoutAt(i)->LListID() == 0 ||
                copy->LayoutAt(i)->LListID() == copy->LayoutAt(j)->LListID())
                __builtin_trap();
    return 0;
}
