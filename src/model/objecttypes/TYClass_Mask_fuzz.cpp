// libFuzzer target of input-mask files (`make fuzz`): a mask file ("*.YSM")
// can come from another installation, in the current format or the older
// one. Arbitrary bytes go through the mask's load; every failure must be an
// error of ours. A mask that loaded must write and load again to the same
// bytes.
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A mask keeps nothing worth checking after a failed load: it is thrown away.
    return FuzzClassStreamRoundTrip<TYClass_Mask>(data, size, [](TYClass_Mask&) { return true; });
}
